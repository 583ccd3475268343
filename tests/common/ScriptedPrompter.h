#pragma once

#include "store/Prompter.h"

#include <QList>
#include <QString>
#include <QTest>

// Answers the document's messages and questions as a test tells it to.
// Every prompt must have been announced with Expect(); an unexpected one
// fails the running test.
class ScriptedPrompter : public Prompter {
public:
  struct Expectation {
    QString fragment; // the prompt must contain this text
    bool answer = false;
  };

  void Expect(const QString &fragment, bool answer = false) { expected.append({fragment, answer}); }

  void ShowMessage(const QString &text) override {
    shown.append(text);
    Take(text);
  }

  bool AskYesNo(const QString &text) override {
    shown.append(text);
    return Take(text);
  }

  bool AllAnswered() const { return expected.isEmpty(); }

  QStringList shown;

private:
  bool Take(const QString &text) {
    if (expected.isEmpty() || !text.contains(expected.first().fragment)) {
      QTest::qFail(qPrintable(QStringLiteral("unexpected prompt: ") + text), __FILE__, __LINE__);
      return false;
    }
    return expected.takeFirst().answer;
  }

  QList<Expectation> expected;
};
