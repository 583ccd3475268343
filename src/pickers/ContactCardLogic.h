#pragma once

#include <QString>

#include <array>
#include <cstdint>

class CQrDoc;

// The contact card without widgets: the telephones and e-mail of a
// congregation's talk coordinator and of one speaker, and the address a
// focused e-mail field offers for copying.
class CContactCardLogic {
public:
  // Fields: 0-2 telephones, 3 e-mail.
  struct Person {
    QString title;                 // group box text, empty when none
    std::array<QString, 4> texts;  // as the store gives them
    std::array<QString, 4> fields; // what the read-only fields show
  };

  CContactCardLogic(const CQrDoc &doc, std::uint16_t speakerKey, std::uint16_t congregationKey);

  QString Caption() const { return caption; }
  const Person &Coordinator() const { return coordinator; }
  const Person &Speaker() const { return speaker; }

  // The address the e-mail field of that person offers; empty when the
  // stored text is no mail address.
  QString CopyOffer(bool ofCoordinator) const;
  // The copy button's text for an offer.
  static QString CopyButtonText(const QString &address);
  // Longer than 3 characters, with an at sign.
  static bool IsMailAddress(const QString &text);

private:
  static void FillFields(Person &person, int count);

  QString caption;
  Person coordinator;
  Person speaker;
};
