/*
 * The fixed texts a list prints when it is empty or cut short.
 */
#include "reports/ListNotices.h"

QString NothingToShowText() { return QStringLiteral("Bu listede gösterilecek kayıt yok."); }

QString MoreRowsText() { return QStringLiteral("…"); }
