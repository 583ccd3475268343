#pragma once

#include <QString>

// How big a sample data set is and how busy its programme.
struct SampleParameters {
  int congregations = 0; // our congregation included
  int circuits = 0;
  int brothers = 0;    // every congregation's, ours included
  int ourBrothers = 0; // of which in our congregation
  int hosts = 0;
  int weeksBack = 0;           // programme from this many weeks before today's week
  int weeksAhead = 0;          // to this many weeks after it (both cut to the window)
  int maxOutgoing = 0;         // outgoing talks a week, at most 6
  int fullOutgoingPercent = 0; // weeks that send out maxOutgoing brothers
  int extraPercent = 0;        // brothers with further phones, e-mail or note
  int unavailableBrothers = 0; // brothers with unavailable weeks ahead
  int wishedTalks = 0;
  int substitutions = 0; // weeks in which one of ours speaks instead of the invited visitor

  static SampleParameters Tiny();
  static SampleParameters Demo();
  static SampleParameters Large();
  static SampleParameters Limit();
  // "demo", "large" or "limit"; false for any other name.
  static bool FromName(const QString &name, SampleParameters &out);
};
