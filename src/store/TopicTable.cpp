/*
 * Topic table built on the shared named-key table, with keys 1 to 99 and a Turkish refusal message
 * for when no key is free. Loading falls back to ten default topics when the file cannot be
 * loaded, and then sorts by name.
 */
#include "store/TopicTable.h"

#include "store/DataFiles.h"
#include "store/StringTable.h"

CTopicTable::CTopicTable(DataDirectory &files, const QCollator &collator)
    : CNamedKeyTable(files, collator,
                     {DataFile::Topics, 1, 99, false,
                      QStringLiteral("Yeni konu eklenemedi: 1 ile 99 arasındaki bütün konu "
                                     "numaraları kullanılıyor.")}) {}

void CTopicTable::LoadTopics() {
  if (!LoadFile()) {
    // Ten topics, keys 1..10, named by TextId::TopicBibleGod and the nine
    // entries after it.
    std::vector<TopicRecord> defaults(10, TopicRecord{});
    for (int i = 0; i < 10; ++i) {
      RecordText::Write(defaults[std::size_t(i)].name, LoadText(TextId::TopicBibleGod + i));
      defaults[std::size_t(i)].key = std::uint16_t(i + 1);
    }
    Assign(std::move(defaults));
  }
  // The default names arrive in key order rather than name order, so the table is sorted on either
  // path; an empty loaded file skips the sort.
  if (Count() > 0)
    SortTopics();
}
