/*
 * Fixed lists of Turkish names in UTF-8, which callers decode with fromUtf8. Each is exposed as a
 * span over a static array of string literals, so the spans stay valid for the whole program. The
 * sizes set the limits the name maker works within: 64 first names, 64 surnames, 40 towns, 7
 * districts and 10 streets.
 */
#include "SampleNames.h"

namespace SampleNames {
namespace {

// 64 first names; with 64 surnames they give the 4096 plain pairs BrotherName tries first.
const char *const firstNames[] = {
    "Ahmet",  "Mehmet", "Mustafa", "Ali",    "Hüseyin", "Hasan",  "İbrahim",  "İsmail",
    "Osman",  "Yusuf",  "Murat",   "Ömer",   "Ramazan", "Halil",  "Süleyman", "Abdullah",
    "Mahmut", "Recep",  "Salih",   "Fatih",  "Kadir",   "Emre",   "Hakan",    "Adem",
    "Kemal",  "Yaşar",  "Bekir",   "Musa",   "Metin",   "Serkan", "Orhan",    "Burak",
    "Selim",  "Cengiz", "Erkan",   "Gökhan", "Uğur",    "Tuncay", "Levent",   "Volkan",
    "Sinan",  "Özgür",  "Çağlar",  "Barış",  "Onur",    "Tolga",  "Serdar",   "Erdem",
    "Cem",    "Deniz",  "Engin",   "Ferhat", "Gürkan",  "Harun",  "Ilgaz",    "Kaan",
    "Koray",  "Nihat",  "Oğuz",    "Şükrü",  "Tarık",   "Ufuk",   "Vedat",    "Zeki",
};

const char *const surnames[] = {
    "Yılmaz",  "Kaya",    "Demir",  "Şahin",  "Çelik", "Yıldız", "Yıldırım", "Öztürk",
    "Aydın",   "Özdemir", "Arslan", "Doğan",  "Kılıç", "Aslan",  "Çetin",    "Kara",
    "Koç",     "Kurt",    "Özkan",  "Şimşek", "Polat", "Özcan",  "Korkmaz",  "Çakır",
    "Erdoğan", "Yavuz",   "Can",    "Acar",   "Şen",   "Aktaş",  "Güler",    "Yalçın",
    "Güneş",   "Bozkurt", "Bulut",  "Keskin", "Ünal",  "Turan",  "Gül",      "Özer",
    "Işık",    "Kaplan",  "Avcı",   "Sarı",   "Tekin", "Taş",    "Köse",     "Yüksel",
    "Ateş",    "Aksoy",   "Karaca", "Tunç",   "Uçar",  "Gündüz", "Erdem",    "Sönmez",
    "Altun",   "Ekinci",  "Bayram", "Duman",  "Ilgın", "Eren",   "Çiftçi",   "Durmaz",
};

// 40 towns, used for congregation names and, cycling, for circuit names.
const char *const towns[] = {
    "Akçaabat", "Bafra",    "Çarşamba",   "Didim",      "Edremit",  "Fethiye", "Gemlik",
    "Hendek",   "İnegöl",   "Kartepe",    "Lüleburgaz", "Marmaris", "Nazilli", "Ortaca",
    "Polatlı",  "Rize",     "Safranbolu", "Tire",       "Ürgüp",    "Yalova",  "Zile",
    "Alanya",   "Bodrum",   "Çorlu",      "Datça",      "Erdek",    "Finike",  "Gebze",
    "Kuşadası", "Manavgat", "Ödemiş",     "Salihli",    "Söke",     "Tarsus",  "Urla",
    "Bandırma", "Çeşme",    "Ayvalık",    "Burhaniye",  "Kemer",
};

// Seven districts; with the towns they make 280 congregation names.
const char *const districts[] = {"Merkez", "Kuzey", "Güney", "Doğu", "Batı", "Yeni", "Eski"};

const char *const streets[] = {
    "Atatürk Cad.", "Cumhuriyet Cad.", "İstiklal Sok.", "Gül Sok.",   "Lale Sok.",
    "Çınar Sok.",   "Deniz Cad.",      "Okul Sok.",     "Pınar Sok.", "Bahar Cad.",
};

} // namespace

// Each span takes its length from its array, so a name added to a list is counted without further
// change.
std::span<const char *const> FirstNames() { return firstNames; }
std::span<const char *const> Surnames() { return surnames; }
std::span<const char *const> Towns() { return towns; }
std::span<const char *const> Districts() { return districts; }
std::span<const char *const> Streets() { return streets; }

} // namespace SampleNames
