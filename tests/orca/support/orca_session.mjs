// Debian's screen reader Orca on a desktop of its own: a private X server,
// a private session bus (which starts the accessibility bus on demand) and a
// private home, runtime and settings folder. Orca speaks to a speech server
// that says nothing (there is no sound device); what it would have said is
// read from its debug output, where it logs every utterance. Keys are real X
// key presses.
import {execFile, spawn} from 'node:child_process';
import {closeSync, copyFileSync, mkdirSync, mkdtempSync, openSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {connect} from 'node:net';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';

const kStartMilliseconds = 30000;
// The scripts' Xvfb launcher, which becomes the server itself.
const kXvfbLauncher = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'scripts', 'lib', 'xvfb.sh');

// Orca's defaults, but for its silent speech server (silent_speech.py, which
// Orca finds in its settings folder) and preferences a player may set: the
// position of an item in its group is spoken with it ("1 of 4"); typed keys
// are not echoed, which only adds noise to the log; and a page that has
// loaded is presented from the focus rather than read whole (Orca reads a
// whole page through its speech server alone, and logs none of it).
const kOrcaSettings = {
  general: {speechServerFactory: 'silent_speech', enableSpeech: true},
  profiles: {
    default: {profile: ['Default', 'default'], pronunciations: {}, keybindings: {},
      enablePositionSpeaking: true, enableKeyEcho: false, sayAllOnLoad: false},
  },
  pronunciations: {},
  keybindings: {},
};

// Every program started here dies with the test, even when the test is
// killed outright: a stray Orca would make the next run's refuse to start
// (Orca allows one per user). `numberFile`, if given, is the program's
// descriptor 3.
function startProcess(command, args, {env, log, numberFile}) {
  const descriptors = [openSync(log, 'w')];
  if (numberFile) descriptors.push(openSync(numberFile, 'w'));
  const [output, number] = descriptors;
  const child = spawn('setpriv', ['--pdeathsig', 'SIGKILL', '--', command, ...args],
      {env, stdio: ['ignore', output, output, ...(numberFile ? [number] : [])]});
  descriptors.forEach((descriptor) => closeSync(descriptor));
  child.exitStatus = new Promise((resolve) => child.on('exit', (code, signal) => resolve(signal ?? code)));
  return child;
}

async function stopProcess(child) {
  if (child.exitCode !== null || child.signalCode !== null) return;
  child.kill('SIGTERM');
  const ended = await Promise.race([child.exitStatus.then(() => true), sleep(3000).then(() => false)]);
  if (!ended) {
    child.kill('SIGKILL');
    await child.exitStatus;
  }
}

function read(path) {
  try {
    return readFileSync(path, 'utf8');
  } catch {
    return '';
  }
}

async function waitUntil(what, ready, milliseconds, problem) {
  const deadline = Date.now() + milliseconds;
  while (!(await ready())) {
    if (Date.now() > deadline) throw new Error(`${what} did not start: ${problem()}`);
    await sleep(50);
  }
}

function accepts(socketPath) {
  return new Promise((resolve) => {
    const socket = connect(socketPath);
    socket.on('connect', () => { socket.destroy(); resolve(true); });
    socket.on('error', () => resolve(false));
  });
}

// Orca's debug lines of speech: "SPEECH OUTPUT: 'text'" followed by the voice.
const kUtterance = /SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:\{.*\})?\s*$/;

// Where the first match of `wanted` at or after `from` ends; -1 if none.
function endOfMatch(text, wanted, from) {
  if (typeof wanted === 'string') {
    const at = text.indexOf(wanted, from);
    return at < 0 ? -1 : at + wanted.length;
  }
  const pattern = new RegExp(wanted.source, `${wanted.flags.replace('g', '')}g`);
  pattern.lastIndex = from;
  const found = pattern.exec(text);
  return found ? found.index + found[0].length : -1;
}

// A setting that ctest passes to the Orca tests.
export function required(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set; run the Orca tests through ctest (make test)`);
  return value;
}

export function utterancesIn(log) {
  return log.split(/\r?\n/).flatMap((line) => {
    const found = kUtterance.exec(line);
    return found ? [found[1]] : [];
  });
}

export class OrcaSession {
  static async start() {
    const session = new OrcaSession();
    try {
      await session.#start();
    } catch (error) {
      await session.stop();
      throw error;
    }
    return session;
  }

  constructor() {
    this.folder = mkdtempSync(join(tmpdir(), 'quiz-orca-'));
    this.processes = [];
    this.heardSoFar = 0;
  }

  // The environment a program on this desktop gets: the test's own, with
  // the private display, buses and folders in place of any the test had.
  environment(extra = {}) {
    const env = {...process.env, ...this.desktop, ...extra};
    for (const name of ['WAYLAND_DISPLAY', 'AT_SPI_BUS_ADDRESS', 'QT_QPA_PLATFORM', 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON']) {
      if (!(name in extra)) delete env[name];
    }
    return env;
  }

  // Starts a program on this desktop; it ends with the session.
  run(command, args = [], extraEnvironment = {}) {
    const log = join(this.folder, `program-${this.processes.length}.log`);
    const child = startProcess(command, args, {env: this.environment(extraEnvironment), log});
    child.log = log;
    this.processes.push(child);
    return child;
  }

  // A key as the keyboard sends it, through the X server to the window
  // that has the keyboard focus (xdotool's names: Tab, Down, Return, space).
  press(key) {
    return new Promise((resolve, reject) => {
      execFile('xdotool', ['key', key], {env: this.environment()}, (error) => (error ? reject(error) : resolve()));
    });
  }

  // Everything Orca said since the session started.
  allSpeech() {
    return utterancesIn(read(this.orcaLog));
  }

  // Waits until Orca has said each of `expected`, in this order, after what
  // earlier calls took: strings to be found in what it said, or regular
  // expressions matched against it one utterance a line (use the m flag to
  // anchor to an utterance). Returns the utterances up to the last of them.
  async hear(expected, {milliseconds = 10000} = {}) {
    const deadline = Date.now() + milliseconds;
    for (;;) {
      const said = this.allSpeech().slice(this.heardSoFar);
      const text = said.join('\n');
      let position = 0;
      for (const wanted of expected) {
        position = endOfMatch(text, wanted, position);
        if (position < 0) break;
      }
      if (position >= 0) {
        const heard = said.slice(0, text.slice(0, position).split('\n').length);
        this.heardSoFar += heard.length;
        return heard;
      }
      if (Date.now() > deadline) {
        throw new Error(`Orca did not say, in this order: ${expected.map(String).join(' | ')}\n` +
            `What it said since the last step:\n  ${said.join('\n  ')}`);
      }
      await sleep(50);
    }
  }

  // What Orca said after the last step, once it has been quiet for a moment.
  async saidSinceLastStep({quietMilliseconds = 700} = {}) {
    let count = -1;
    for (;;) {
      const said = this.allSpeech();
      if (said.length === count) return said.slice(this.heardSoFar);
      count = said.length;
      await sleep(quietMilliseconds);
    }
  }

  async stop() {
    for (const child of [...this.processes].reverse()) await stopProcess(child);
    this.processes = [];
    rmSync(this.folder, {recursive: true, force: true});
  }

  async #start() {
    const home = join(this.folder, 'home');
    const runtime = join(this.folder, 'runtime');
    const settings = join(this.folder, 'orca-settings');
    for (const folder of [home, runtime, settings]) mkdirSync(folder, {mode: 0o700});
    this.desktop = {
      HOME: home,
      XDG_RUNTIME_DIR: runtime,
      XDG_CONFIG_HOME: join(home, '.config'),
      XDG_DATA_HOME: join(home, '.local', 'share'),
      XDG_CACHE_HOME: join(home, '.cache'),
      LANG: 'C.UTF-8',
      LANGUAGE: '',
    };

    const displayFile = join(this.folder, 'display');
    const xvfb = this.#background('bash', [kXvfbLauncher, '1280x1024', '3', ''], 'xvfb.log', displayFile);
    await waitUntil('Xvfb', () => /\d\n/.test(read(displayFile)), kStartMilliseconds,
        () => (xvfb.exitCode !== null ? read(join(this.folder, 'xvfb.log')) : 'no display number after a while'));
    this.desktop.DISPLAY = `:${read(displayFile).trim()}`;

    const busSocket = join(runtime, 'bus');
    this.#background('dbus-daemon', ['--session', '--nofork', '--nopidfile', `--address=unix:path=${busSocket}`],
        'bus.log');
    await waitUntil('the session bus (dbus-daemon)', () => accepts(busSocket), kStartMilliseconds,
        () => read(join(this.folder, 'bus.log')));
    this.desktop.DBUS_SESSION_BUS_ADDRESS = `unix:path=${busSocket}`;

    // Orca writes its debug output through Python's file buffer, which a
    // terminal makes flush line by line: `script` gives it one and copies
    // what it writes into the log as it comes.
    this.orcaLog = join(this.folder, 'orca-debug.log');
    writeFileSync(join(settings, 'user-settings.conf'), JSON.stringify(kOrcaSettings));
    copyFileSync(join(dirname(fileURLToPath(import.meta.url)), 'silent_speech.py'), join(settings, 'silent_speech.py'));
    const orcaCommand = ['setpriv', '--pdeathsig', 'SIGKILL', '--', 'orca',
      '--user-prefs', settings, '--debug-file', '/dev/stdout'].join(' ');
    const orca = this.#background('script', ['--quiet', '--flush', '--command', orcaCommand, this.orcaLog],
        'orca.log');
    // Orca listens for the accessibility events of programs from here on.
    await waitUntil('Orca', () => read(this.orcaLog).includes('ORCA: Starting registry'), kStartMilliseconds,
        () => `${read(this.orcaLog).slice(-2000)}${orca.exitCode !== null ? ' (it ended)' : ''}`);
  }

  #background(command, args, logName, numberFile) {
    const child = startProcess(command, args, {env: this.environment(), log: join(this.folder, logName), numberFile});
    this.processes.push(child);
    return child;
  }
}
