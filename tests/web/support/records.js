// Character files as the file tests make them: cut short, too long, and with codes no table has.
import { kexgen } from './kexgen.js';

// Offsets of the record's fields (model/typy.h).
const Jmeno = 0;
const Rasa = 41;
const Povolani = 42;
const Pohlavi = 52;
const Presvedceni = 506;

// A character kexgen makes, as its file's bytes.
function record(seed, race = 'elf', klass = 'kouzelnik') {
  return kexgen('new', '--race', race, '--class', klass, '--seed', String(seed), '--format', 'kex');
}

function patched(bytes, changes) {
  const b = Buffer.from(bytes);
  for (const [offset, value] of changes) b[offset] = value;
  return b;
}

// Each with the name the file is given and its bytes.
export function hostileRecords(seed) {
  const good = record(seed);
  return {
    empty: Buffer.alloc(0),
    short: good.subarray(0, 10),
    oneShort: good.subarray(0, 507),
    long: Buffer.concat([record(seed + 1, 'kroll', 'valecnik'), Buffer.alloc(92, 0x7f)]),
    codes: patched(good, [
      [Rasa, 9],
      [Povolani, 7],
      [Pohlavi, 7],
      [Presvedceni, 9],
    ]),
    specialisation: patched(good, [[Povolani, 18]]),
    nameLength: patched(good, [[Jmeno, 200]]),
    everyByte: Buffer.alloc(508, 0xff),
  };
}
