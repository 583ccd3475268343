# Precompiled Qt and standard headers for the project's libraries and
# programs: nearly every source includes them, and parsing them is most of
# a compilation. Each level adds the headers of the Qt module it may use.
set(QUORIL_PCH_CORE
  <algorithm> <array> <cstdint> <cstring> <functional> <memory> <optional> <string> <vector>
  <QByteArray> <QDate> <QDir> <QFileInfo> <QHash> <QList> <QString>
  <QStringList>)
# Every Qt header defines the "slots" keyword, so with these headers forced
# into every source no source may use it as a plain name.
set(QUORIL_PCH_GUI ${QUORIL_PCH_CORE}
  <QColor> <QFont> <QFontMetricsF> <QPainter> <QRectF>)
set(QUORIL_PCH_WIDGETS ${QUORIL_PCH_GUI}
  <QAbstractItemModel> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit>
  <QListView> <QPushButton> <QWidget>)

# quoril_precompile(target core|gui|widgets)
function(quoril_precompile target level)
  string(TOUPPER "${level}" level)
  target_precompile_headers(${target} PRIVATE ${QUORIL_PCH_${level}})
endfunction()
