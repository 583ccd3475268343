/*
 * Sets up the named-key table for circuit.dat with keys 30001 through 30999 and the message shown
 * when every one of them is taken.
 */
#include "store/CircuitTable.h"

#include "store/DataFiles.h"

CCircuitTable::CCircuitTable(DataDirectory &files, const QCollator &collator)
    : CNamedKeyTable(
          files, collator,
          {DataFile::Circuits, 30001, 30999, false,
           QStringLiteral(
               "Yeni çevre eklenemedi: 30001 ile 30999 arasındaki bütün çevre numaraları "
               "kullanılıyor.")}) {}
