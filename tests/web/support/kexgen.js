// The native build's answers, to compare the page with.
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

export const kexgenPath = process.env.KEX_KEXGEN ?? path.join(root, 'build/kexgen');

// kexgen's standard output as bytes; a failure throws with its standard error.
export function kexgen(...args) {
  return execFileSync(kexgenPath, args, { maxBuffer: 1 << 24, stdio: ['ignore', 'pipe', 'pipe'] });
}

// What kexgen says on standard error when it refuses its arguments.
export function kexgenRefusal(...args) {
  try {
    execFileSync(kexgenPath, args, { stdio: ['ignore', 'ignore', 'pipe'] });
  } catch (e) {
    return e.stderr.toString('utf8');
  }
  throw new Error(`kexgen ${args.join(' ')} did not refuse`);
}
