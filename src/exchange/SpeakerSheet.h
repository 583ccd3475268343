#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// A speaker sheet: the PDF speaker list other coordinators publish, with
// the same data as JSON in a read-only form field named "_meta". This is
// that JSON's content as read, texts as they stand (not yet cut or mapped
// to the code page of the records).
struct SpeakerSheet {
  struct Congregation {
    QString officialName;
    QString nickname;
    QString number;
    QString address;
    QString circuit;
    QString meetingTime;
  };
  struct Coordinator {
    QString name;
    QString email;
    QString phone;
    QString address; // the elders' coordinator's only
    bool IsEmpty() const { return name.trimmed().isEmpty(); }
  };
  struct Talk {
    QString number; // as the sheet writes it: an integer's digits, or what else it held
    QString language;
  };
  struct Speaker {
    QString name;
    QString phone;
    bool funeralTalk = false;
    bool weddingTalk = false;
    bool memorialTalk = false;
    std::vector<Talk> talks;
  };

  QString templateVersion;
  QString createdBy;
  Congregation congregation;
  Coordinator elderCoordinator;
  Coordinator talkCoordinator;
  std::vector<Speaker> speakers;
  int skippedSpeakers = 0; // entries that were no object or had no name
};

namespace SheetJson {

// Bounds on what a sheet may hold; more is refused as damaged.
constexpr int MaxSpeakers = 5000;
constexpr int MaxTalksPerSpeaker = 1000;
constexpr int MaxTextLength = 1000;

constexpr const char *TemplateVersion = "2025.1.0";

// Reads the field's value. False with the reason (Turkish, for the user)
// when it does not parse, is not an object, lacks congregation.officialName
// or the speakers list, or holds more than the bounds above. A phone is a
// text or an object {countryCode, number}; \uXXXX escapes are read as the
// letters they stand for.
bool Parse(const QByteArray &json, SpeakerSheet &out, QString *error);

// The value to store: one compact JSON object in plain UTF-8.
QByteArray Write(const SpeakerSheet &sheet);

} // namespace SheetJson
