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

# quoril_precompile(target core|gui|widgets): the first target of a level
# builds that level's header; the others use it, since every library and
# program of the project is compiled with the same flags, and the Qt module
# definitions that differ between them (QT_WIDGETS_LIB, ...) are not read
# by the headers of a lower level. A header made under other definitions
# would be refused with a warning (-Winvalid-pch), not used.
function(quoril_precompile target level)
  string(TOUPPER "${level}" level)
  get_property(host GLOBAL PROPERTY QUORIL_PCH_HOST_${level})
  if(host)
    target_precompile_headers(${target} REUSE_FROM ${host})
  else()
    target_precompile_headers(${target} PRIVATE ${QUORIL_PCH_${level}})
    set_property(GLOBAL PROPERTY QUORIL_PCH_HOST_${level} ${target})
  endif()
endfunction()
