/*
 * Configures the named-key table over the hosts file with keys 30001 to 30999 and the message
 * shown when all are taken.
 */
#include "store/HostTable.h"

#include "store/DataFiles.h"

CHostTable::CHostTable(DataDirectory &files, const QCollator &collator)
    : CNamedKeyTable(files, collator,
                     {DataFile::Hosts, 30001, 30999, true,
                      QStringLiteral("Yeni kalacak yer eklenemedi: 30001 ile 30999 arasındaki "
                                     "bütün numaralar kullanılıyor.")}) {}
