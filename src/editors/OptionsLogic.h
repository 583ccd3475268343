#pragma once

#include "store/Settings.h"

#include <QColor>
#include <QString>

#include <cstdint>

class CQrDoc;

// The options dialog without widgets: a working copy of the settings it
// edits, the texts and states that follow from them, and what happens to
// the document when the dialog closes. Values the dialog cannot show (a
// margin above 99, a band style above 4) are brought into range here, so
// the document keeps what it read until the user confirms.
class COptionsLogic {
public:
  static constexpr int MaxMargin = 99;
  static constexpr int BandStyles = 5; // "yok" .. "Renkli"
  static constexpr int ColouredBand = 4;

  explicit COptionsLogic(const CQrDoc &doc);

  Settings &Values() { return values; }
  const Settings &Values() const { return values; }

  // "Başlık ve Tarihleri yazdırırken Çizgi: Gri" and so on.
  QString BandText() const;
  // The next band style, after "Renkli" back to "yok".
  void NextBandStyle();
  bool ColourShown() const { return values.titleBandStyle == ColouredBand; }
  bool ShowReadersShown() const { return values.assignReaders; }
  // Capitalising names is offered only in the builds that need it.
  bool AutoCapOffered() const { return autoCapOffered; }

  QColor BandColour() const { return ColourOf(values.titleBandColour); }
  void SetBandColour(const QColor &colour) { values.titleBandColour = StoredColour(colour); }
  // The settings file keeps a colour as 0x00BBGGRR.
  static QColor ColourOf(std::int32_t stored);
  static std::int32_t StoredColour(const QColor &colour);

  // After the dialog: on OK the document takes the working values. Either
  // way a change since the dialog opened marks the document changed and the
  // settings file is written. True when the views are to be redrawn (this
  // or an earlier change).
  bool ApplyTo(CQrDoc &doc, bool accepted) const;

private:
  Settings entry;
  Settings values;
  bool autoCapOffered = false;
};
