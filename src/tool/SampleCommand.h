#pragma once

#include <QStringList>

// "sample": writes a sample data set for a first look or for measuring.
int RunSample(const QStringList &arguments);
