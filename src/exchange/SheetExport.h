#pragma once

#include "exchange/SpeakerSheet.h"

#include <QByteArray>
#include <QString>

class CQrDoc;

// A congregation as a speaker sheet's data; SheetPdf::WriteSheet puts it
// into the pages the report engine drew, as the form field "_meta".
class CSheetExport {
public:
  static constexpr const char *CreatedBy = "Quoril";
  static constexpr const char *Language = "Türkçe";

  // The sheet's data for the congregation with this key: the brothers a
  // package of it would hold, with their first phones and the talks whose
  // number texts are integers. False when no congregation has the key.
  static bool Build(const CQrDoc &doc, int key, SpeakerSheet &out);

  // How SheetPdf::WriteSheet ended.
  enum class Outcome { Written, Declined, Failed, NoCongregation };

  // "<congregation>.pdf" as a bare file name.
  static QString FileName(const QString &congregationName);
};
