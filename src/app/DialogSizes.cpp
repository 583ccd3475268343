#include "app/DialogSizes.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMetaClassInfo>
#include <QScreen>
#include <QSettings>

QString CDialogSizes::KeyOf(const QDialog &dialog) {
  // The program's own dialogs are named CSomethingDlg and the like; a
  // renamed one keeps its size under its former name (class info sizeKey).
  const QMetaObject *meta = dialog.metaObject();
  const int renamed = meta->indexOfClassInfo("sizeKey");
  const QString name =
      QString::fromLatin1(renamed >= 0 ? meta->classInfo(renamed).value() : meta->className());
  const bool ours = name.size() > 1 && name[0] == u'C' && name[1].isUpper();
  const bool fixed =
      dialog.minimumSize() == dialog.maximumSize() ||
      (dialog.layout() && dialog.layout()->sizeConstraint() == QLayout::SetFixedSize);
  if (!ours || fixed || !dialog.isWindow())
    return {};
  return QStringLiteral("Dialogs/") + name;
}

bool CDialogSizes::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Show && type != QEvent::Hide)
    return false;
  auto *dialog = qobject_cast<QDialog *>(watched);
  if (!dialog || event->spontaneous())
    return false;
  const QString key = KeyOf(*dialog);
  if (key.isEmpty())
    return false;
  if (type == QEvent::Hide) {
    settings.setValue(key, dialog->size());
    return false;
  }
  QSize size = settings.value(key).toSize();
  if (!size.isValid())
    return false;
  // Never smaller than the dialog needs, never larger than its screen.
  size = size.expandedTo(dialog->minimumSizeHint()).expandedTo(dialog->minimumSize());
  if (const QScreen *screen = dialog->screen())
    size = size.boundedTo(screen->availableGeometry().size());
  dialog->resize(size);
  return false;
}
