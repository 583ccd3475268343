#pragma once

#include <QChar>
#include <QString>

// A button text that holds data (a name, a talk title) with an access key
// that stays the same whatever the data: any '&' of the text is shown as
// itself, and the key underlines the first letter that matches it, or is
// added in brackets when no letter does ("Gerçek Tanrı (&C)").
QString WithAccessKey(const QString &text, QChar key);

// The key a button text gives with Alt; 0 for none (as Qt reads it).
int AccessKeyOf(const QString &text);
