/*
 * Maps a talk number to an invented title by arithmetic alone. Numbers 7 more than a multiple of
 * 29 take a fixed 91-character title. Otherwise, numbers 4 more than a multiple of 11 take a long
 * one. All other numbers join a subject and an aim with a space, sometimes adding a question
 * suffix.
 */
#include "SampleTitles.h"

#include <iterator>

namespace {

// Titles of the full length, each exactly 91 characters.
const char *const longest[] = {
    "Zor Günlerde Umudunu Kaybetmeden Yaşamak: Kaygı, Kayıp ve Belirsizlikle Baş Etmenin Yolları",
    "Gençler Soruyor: Arkadaş Baskısına Karşı Durmak ve Kendi İlkelerine Sadık Kalmak Mümkün mü?",
    "Doğayı, Evreni ve Canlılardaki Tasarımı İncelediğimizde Yaratıcı Hakkında Ne Öğrenebiliriz?",
    "Sıkıntılı Günlerde Umudu Yitirmeden Yaşamak: Kaygı, Kayıp ve Belirsizlikle Baş Etmenin Yolu",
};

// Long ones, between 70 and 90 characters.
const char *const longer[] = {
    "Ailede Huzuru Korumak İçin Sabır, Açık Konuşma ve Bağışlayıcılık Neden Gereklidir?",
    "Para, Başarı ve Ün Peşinde Koşarken Gerçekten Önemli Olanı Gözden Kaçırmayın",
    "Yaşlılığın Getirdiği Zorluklara Rağmen Yaşama Sevinci ve Anlam Bulabilirsiniz",
    "Hastalık, Yas ve Yalnızlık Karşısında Teselli ve Güç Nereden Gelir?",
    "Dünyadaki Adaletsizliklerin Bir Gün Sona Ereceğine Neden Güvenebiliriz?",
    "Komşularımızla, İş Arkadaşlarımızla ve Akrabalarımızla Barış İçinde Yaşamak",
};

const char *const subjects[] = {
    "Aile Hayatında",   "Zor Zamanlarda",      "Gençlik Yıllarında",  "Günlük Yaşamda",
    "Dostluklarımızda", "İş Hayatında",        "Yaşlılıkta",          "Hastalık Karşısında",
    "Evlilikte",        "Çocuk Yetiştirirken", "Kaygılı Günlerde",    "Komşularımızla",
    "Para Konusunda",   "Okul Yıllarında",     "Yalnız Kaldığımızda", "Toplum İçinde",
};

// The aim index is number/16 while the subject index is number mod 16, so numbers 0 to 191 give
// 192 distinct subject-aim pairs and every talk up to 188 built this way has its own pair.
const char *const aims[] = {
    "Umudu Korumak",         "Sabırlı Olmak",         "Dürüst Kalmak",        "Barışı Aramak",
    "Doğru Kararlar Vermek", "Gerçek Sevinci Bulmak", "Alçakgönüllü Olmak",   "Cömert Davranmak",
    "Sevgiyle Konuşmak",     "Güvenilir Biri Olmak",  "Bağışlamayı Öğrenmek", "Şükran Duymak",
};

} // namespace

QString SampleTitles::TalkTitle(int number) {
  // Checked first, so a number that meets both tests, such as 268, gets a longest title.
  if (number % 29 == 7)
    return QString::fromUtf8(longest[std::size_t(number / 29) % std::size(longest)]);
  if (number % 11 == 4)
    return QString::fromUtf8(longer[std::size_t(number / 11) % std::size(longer)]);
  QString title = QString::fromUtf8(subjects[std::size_t(number) % std::size(subjects)]) + u' ' +
                  QString::fromUtf8(aims[std::size_t(number / 16) % std::size(aims)]);
  // Number 10 meets both suffix tests (10 mod 7 is 3), but the first wins: subjects[10] and
  // aims[0] followed by the ": Neden ve Nasıl?" suffix.
  if (number % 5 == 0)
    title += QStringLiteral(": Neden ve Nasıl?");
  else if (number % 7 == 3)
    title += QStringLiteral(" Gerçekten Mümkün mü?");
  return title;
}
