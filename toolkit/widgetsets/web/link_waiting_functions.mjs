// Usage: node link_waiting_functions.mjs WAITING PRESENT PROBE_FOLDER [--fatal-warnings] -- LINKER ARGUMENT...
// Links a program of the page with Asyncify instrumenting the functions of
// WAITING (one name or pattern a line) that may be on the stack while it
// waits. WAITING names more than any one program holds: the functions that
// wait at every optimisation level and in every program of the toolkit, many
// of which the optimiser inlines away (main()'s other names, the event
// loop's start, std::function's calls) or which a program never uses (a
// notice). Asyncify warns of every entry that names nothing, so the link
// that makes the program gets only the entries its module holds, written to
// PRESENT (the link's -sASYNCIFY_ONLY=@PRESENT). Which those are shows a
// first link of the same program into PROBE_FOLDER, with function names kept
// and nothing but main() instrumented: the functions the optimiser leaves are
// the same, as Asyncify runs after it. Dropping an entry that names nothing
// instruments nothing less; an entry that should have matched and did not
// still traps in the page built with -sASSERTIONS=1 that the browser tests
// play. With --fatal-warnings a warning of the link fails it, those of
// Asyncify and the rest of Binaryen's optimiser among them, which emcc's own
// -Werror does not cover.
import {spawnSync} from 'node:child_process';
import {mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const separator = process.argv.indexOf('--');
const [waitingFile, presentFile, probeFolder, ...options] = process.argv.slice(2, separator);
const command = process.argv.slice(separator + 1);
const fatalWarnings = options.includes('--fatal-warnings');
if (separator < 0 || !probeFolder || command.length === 0 || options.some((option) => option !== '--fatal-warnings')) {
  console.error('usage: node link_waiting_functions.mjs WAITING PRESENT PROBE_FOLDER [--fatal-warnings] -- LINKER ARGUMENT...');
  process.exit(2);
}

// Runs the command; its status, and what it wrote to stderr (also passed on).
function run(args) {
  const result = spawnSync(args[0], args.slice(1), {stdio: ['inherit', 'inherit', 'pipe'], maxBuffer: 64 * 1024 * 1024});
  if (result.error) {
    console.error(`link_waiting_functions.mjs: cannot run ${args[0]}: ${result.error.message}`);
    process.exit(1);
  }
  process.stderr.write(result.stderr);
  return {status: result.status ?? 1, said: result.stderr.toString()};
}

// The names of the module's functions, from its "name" section.
function functionNames(wasmFile) {
  const bytes = readFileSync(wasmFile);
  let at = 8;  // past the magic number and the version
  const unsigned = () => {
    let value = 0;
    let shift = 0;
    let byte;
    do {
      byte = bytes[at++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80);
    return value;
  };
  const text = () => {
    const length = unsigned();
    at += length;
    return bytes.toString('utf8', at - length, at);
  };
  const names = new Set();
  while (at < bytes.length) {
    const sectionId = bytes[at++];
    const sectionEnd = unsigned() + at;
    if (sectionId === 0 && text() === 'name') {
      while (at < sectionEnd) {
        const subsectionId = bytes[at++];
        const subsectionEnd = unsigned() + at;
        if (subsectionId === 1) {
          for (let count = unsigned(); count > 0; --count) {
            unsigned();  // the function's index
            names.add(text());
          }
        }
        at = subsectionEnd;
      }
    }
    at = sectionEnd;
  }
  return names;
}

// An entry is a function's name, or a pattern where * stands for any text,
// as Asyncify reads its lists.
function matchesAny(entry, names) {
  if (!entry.includes('*')) return names.has(entry);
  const literal = entry.split('*').map((part) => part.replace(/[\\^$.|?+()[\]{}]/g, '\\$&'));
  const pattern = new RegExp(`^${literal.join('.*')}$`, 's');
  for (const name of names) {
    if (pattern.test(name)) return true;
  }
  return false;
}

const onlyList = `-sASYNCIFY_ONLY=@${presentFile}`;
const output = command.indexOf('-o');
if (!command.includes(onlyList) || output < 0) {
  console.error(`link_waiting_functions.mjs: the link command has no ${onlyList} or no -o`);
  process.exit(2);
}

rmSync(probeFolder, {recursive: true, force: true});
mkdirSync(probeFolder, {recursive: true});
const probe = command.map((argument) => (argument === onlyList ? '-sASYNCIFY_ONLY=main' : argument));
probe[output + 1] = join(probeFolder, 'probe.js');
probe.push('--profiling-funcs');
const probeStatus = run(probe).status;
if (probeStatus !== 0) process.exit(probeStatus);

const names = functionNames(join(probeFolder, 'probe.wasm'));
const waiting = readFileSync(waitingFile, 'utf8').split('\n').filter((line) => line.trim() !== '');
const present = waiting.filter((entry) => matchesAny(entry, names));
if (!present.includes('main')) {
  console.error(`link_waiting_functions.mjs: the program has no main() among its functions (${waitingFile})`);
  process.exit(1);
}
writeFileSync(presentFile, present.join('\n') + '\n');
rmSync(probeFolder, {recursive: true, force: true});
const link = run(command);
if (link.status === 0 && fatalWarnings && /^(.*: )?warning:/im.test(link.said)) {
  console.error('link_waiting_functions.mjs: the link warned, and warnings are errors in this build');
  process.exit(1);
}
process.exit(link.status);
