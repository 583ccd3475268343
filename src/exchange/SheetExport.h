#pragma once

#include "exchange/SpeakerSheet.h"

#include <QByteArray>
#include <QString>

class CQrDoc;

// Writes a congregation as a speaker sheet: the pages the report engine
// drew, with the sheet's JSON added as the form field "_meta".
class CSheetExport {
public:
  static constexpr const char *CreatedBy = "Quoril";
  static constexpr const char *Language = "Türkçe";

  // The sheet's data for the congregation with this key: the brothers a
  // package of it would hold, with their first phones and the talks whose
  // number texts are integers. False when no congregation has the key.
  static bool Build(const CQrDoc &doc, int key, SpeakerSheet &out);

  enum class Outcome { Written, Declined, Failed, NoCongregation };
  // Adds the field to pages (the drawn PDF) and writes the result to path.
  // An existing file is replaced only after a question; a failed write is
  // reported (1231), a PDF that QPDF cannot extend with a message.
  static Outcome WriteTo(CQrDoc &doc, int key, const QByteArray &pages, const QString &path);

  // "<congregation>.pdf" as a bare file name.
  static QString FileName(const QString &congregationName);
};
