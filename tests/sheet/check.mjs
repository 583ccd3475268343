// Speaker sheets between Quoril and the tool other coordinators use, which
// writes them with pdf-lib: a sheet made the way that tool makes it must be
// read by quoril-tool, and a sheet quoril-tool writes must be read back by
// pdf-lib's form API.
//
//   node check.mjs QUORIL_TOOL
//
// Exit status 77 (skipped) when pdf-lib is not installed here: run
// scripts/install-deps.sh, which runs npm ci in this folder.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import assert from 'node:assert/strict';

let pdfLib;
try {
  pdfLib = await import('pdf-lib');
} catch {
  console.log('skipped: pdf-lib is not installed in tests/sheet (scripts/install-deps.sh runs npm ci there)');
  process.exit(77);
}
const { PDFDocument, StandardFonts } = pdfLib;

const tool = process.argv[2];
assert.ok(tool, 'usage: node check.mjs QUORIL_TOOL');
const today = '2024-06-12';
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quoril-sheet-'));
const data = path.join(work, 'data');

function run(args) {
  return execFileSync(tool, [...args, '--dir', data, '--today', today], { encoding: 'utf8' });
}

// The form font of pdf-lib cannot draw ı, ş, ğ: letters above Latin-1 go
// into the field as JSON escapes, as that tool's sheets carry them.
function escapedJson(value) {
  return JSON.stringify(value).replace(/[\u0100-\uffff]/g,
    (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));
}

const theirs = {
  templateVersion: '2025.1.0',
  createdBy: 'SpeakerSheet',
  congregation: {
    officialName: 'Kuzeyköy', nickname: 'KK', number: '4711',
    address: 'Havnegade 12, 5000 Odense C', circuit: 'DK-3', meetingTime: 'Søndag 10:30',
  },
  elderCoordinator: { name: 'Jens Østergård', email: 'jens@example.dk', phone: '+45 11 22 33 44', address: '' },
  talkCoordinator: { name: 'Barış Doğan', email: 'baris@example.dk', phone: { countryCode: '+45', number: '20304050' } },
  speakers: [
    { name: 'Barış Doğan', phone: { countryCode: '+45', number: '20304050' },
      funeralTalk: false, weddingTalk: true, memorialTalk: false,
      talks: [{ talkNumber: 12, language: 'Türkçe' }, { talkNumber: 45, language: 'Dansk' }] },
    { name: 'Jens Peter Østergård', phone: '+45 55 66 77 88',
      funeralTalk: true, weddingTalk: false, memorialTalk: true,
      talks: [{ talkNumber: 3, language: 'Dansk' }, { talkNumber: 999, language: 'Dansk' }] },
  ],
};

async function makeTheirSheet(file) {
  const doc = await PDFDocument.create();
  const page = doc.addPage([595.28, 841.89]);
  const font = await doc.embedFont(StandardFonts.Helvetica);
  page.drawText('Speaker list - Kuzeykoy', { x: 50, y: 790, size: 16, font });
  page.drawText('Baris Dogan  +45 20304050  12, 45', { x: 50, y: 760, size: 11, font });
  const field = doc.getForm().createTextField('_meta');
  field.setText(escapedJson(theirs));
  field.enableReadOnly();
  field.addToPage(page, { x: -1000, y: -1000, width: 0, height: 0 });
  fs.writeFileSync(file, await doc.save());
}

try {
  execFileSync(tool, ['sample', '--size', 'demo', '--dir', data, '--today', today]);

  // Their sheet, read by Quoril.
  const fixture = path.join(work, 'theirs.pdf');
  await makeTheirSheet(fixture);
  const stored = (await PDFDocument.load(fs.readFileSync(fixture))).getForm().getTextField('_meta');
  assert.ok(stored.getText().includes('\\u0131'), 'the fixture carries ı as an escape');
  const plan = JSON.parse(run(['sheet', 'import', fixture, '--dry-run']));
  assert.equal(plan.applied, false);
  assert.equal(plan.congregation.name, 'Kuzeyköy');
  assert.equal(plan.congregation.meetingTime, '10:30');
  assert.deepEqual(plan.languages, ['Türkçe', 'Dansk']);
  const baris = plan.brothers.find((b) => b.lastName === 'Doğan');
  assert.ok(baris, 'Barış Doğan is planned');
  assert.equal(baris.firstName, 'Barış');
  assert.equal(baris.phone, '+45 20304050');
  assert.deepEqual(baris.talks, ['12', '45']);
  assert.equal(baris.talkCoordinator, true);
  assert.equal(baris.email, 'baris@example.dk');
  const jens = plan.brothers.find((b) => b.firstName === 'Jens Peter');
  assert.equal(jens.lastName, 'Østergård');
  assert.deepEqual(jens.unknownTalks, ['999']);
  // The elders' coordinator is no speaker: added without talks.
  const elder = plan.brothers.find((b) => b.firstName === 'Jens' && b.eldersCoordinator);
  assert.equal(elder.speaker, false);
  assert.deepEqual(elder.talks, []);

  const applied = JSON.parse(run(['sheet', 'import', fixture]));
  assert.equal(applied.applied, true);
  assert.equal(applied.result.added, 3);
  const dump = JSON.parse(run(['dump']));
  const kuzey = dump.congregations.find((c) => c.name === 'Kuzeyköy');
  assert.ok(kuzey, 'the congregation was added');
  const members = dump.speakers.filter((s) => s.congregationKey === kuzey.key);
  assert.equal(members.length, 3);

  // Our sheet, read by pdf-lib.
  const ours = path.join(work, 'ours.pdf');
  run(['sheet', 'export', '--congregation', String(kuzey.key), '--out', ours]);
  const loaded = await PDFDocument.load(fs.readFileSync(ours));
  const meta = loaded.getForm().getTextField('_meta');
  assert.equal(meta.isReadOnly(), true);
  const sheet = JSON.parse(meta.getText());
  assert.equal(sheet.createdBy, 'Quoril');
  assert.equal(sheet.templateVersion, '2025.1.0');
  assert.equal(sheet.congregation.officialName, 'Kuzeyköy');
  assert.equal(sheet.congregation.meetingTime.endsWith('10:30'), true);
  assert.equal(sheet.talkCoordinator.name, 'Barış Doğan');
  assert.equal(sheet.talkCoordinator.email, 'baris@example.dk');
  const back = sheet.speakers.find((s) => s.name === 'Barış Doğan');
  assert.ok(back, 'Barış Doğan is on our sheet');
  assert.deepEqual(back.talks, [{ talkNumber: 12, language: 'Türkçe' }, { talkNumber: 45, language: 'Türkçe' }]);
  assert.equal(back.phone, '+45 20304050');
  assert.equal(loaded.getPageCount() >= 1, true);
  console.log('speaker sheets: pdf-lib and quoril-tool read each other');
} finally {
  fs.rmSync(work, { recursive: true, force: true });
}
