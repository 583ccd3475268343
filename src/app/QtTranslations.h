#pragma once

class QCoreApplication;

// Qt's own texts in Turkish: the standard buttons ("Tamam", "İptal"), the
// context menus of text fields and the file, print and colour dialogs.
// False when the translations are not installed (Qt then shows English).
bool InstallQtTranslations(QCoreApplication &app);
