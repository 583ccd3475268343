#include "SampleParameters.h"

SampleParameters SampleParameters::Tiny() {
  SampleParameters p;
  p.congregations = 3;
  p.circuits = 2;
  p.brothers = 12;
  p.ourBrothers = 6;
  p.hosts = 2;
  p.weeksBack = 10;
  p.weeksAhead = 6;
  p.maxOutgoing = 2;
  p.fullOutgoingPercent = 30;
  p.extraPercent = 50;
  p.unavailableBrothers = 3;
  p.wishedTalks = 4;
  p.substitutions = 1;
  return p;
}

SampleParameters SampleParameters::Demo() {
  SampleParameters p;
  p.congregations = 40;
  p.circuits = 4;
  p.brothers = 400;
  p.ourBrothers = 24;
  p.hosts = 12;
  p.weeksBack = 156;
  p.weeksAhead = 26;
  p.maxOutgoing = 3;
  p.fullOutgoingPercent = 20;
  p.extraPercent = 40;
  p.unavailableBrothers = 40;
  p.wishedTalks = 15;
  p.substitutions = 8;
  return p;
}

// Ten times the demo in every table; the programme keeps its span, which
// the calendar bounds, but sends out more brothers.
SampleParameters SampleParameters::Large() {
  SampleParameters p = Demo();
  p.congregations *= 10;
  p.circuits *= 10;
  p.brothers *= 10;
  p.ourBrothers *= 10;
  p.hosts *= 10;
  p.maxOutgoing = 6;
  p.fullOutgoingPercent = 30;
  p.unavailableBrothers *= 10;
  p.wishedTalks *= 3;
  p.substitutions *= 10;
  return p;
}

// What the formats allow: 16-bit keys for congregations and brothers, the
// circuit and host key ranges, every week of the window, six outgoing
// talks a week.
SampleParameters SampleParameters::Limit() {
  SampleParameters p;
  p.congregations = 65535;
  p.circuits = 999;
  p.brothers = 65535;
  p.ourBrothers = 240;
  p.hosts = 999;
  p.weeksBack = 1000;
  p.weeksAhead = 1000;
  p.maxOutgoing = 6;
  p.fullOutgoingPercent = 70;
  p.extraPercent = 30;
  p.unavailableBrothers = 20000;
  p.wishedTalks = 100;
  // One a week at most: every week with a local talk, short of 1,000.
  p.substitutions = 1000;
  return p;
}

bool SampleParameters::FromName(const QString &name, SampleParameters &out) {
  if (name == u"demo")
    out = Demo();
  else if (name == u"large")
    out = Large();
  else if (name == u"limit")
    out = Limit();
  else
    return false;
  return true;
}
