// The first window as the program makes it, written into the page at build
// time: the page's head script (its words, then load.js) and the program's
// own script (its page functions, widgets.js, included) run on Node against
// a small DOM (linkedom) until the program's event loop waits for the
// player, and the windows it shows by then are its markup. So the page's
// first paint comes from the very code that later takes it over. With no
// browser to ask, the page's own words in it are English; the page's head
// names them again in the player's language as it is parsed.
import {readFile} from 'node:fs/promises';
import vm from 'node:vm';

import {parseHTML} from 'linkedom';

// Wide enough that every window keeps its stored layout, as on a desktop.
const kViewport = {width: 4096, height: 4096};

export async function writeFirstWindow(pageWords, pageScript, programScript, programWasm) {
  const {window, document} = parseHTML(
      '<!DOCTYPE html><html lang="de"><head></head><body><main><div id="desktop"></div>' +
      '<div id="status" hidden></div></main></body></html>');
  for (const [name, value] of Object.entries({clientWidth: kViewport.width, clientHeight: kViewport.height})) {
    Object.defineProperty(document.documentElement, name, {value});
  }
  Object.defineProperty(document, 'activeElement', {get: () => document.body});
  Object.defineProperty(document, 'baseURI', {value: 'https://quiz.invalid/'});

  let failure = null;
  let started;
  const running = new Promise((resolve) => { started = resolve; });
  const fail = (reason) => {
    failure = new Error(`the program did not reach its event loop: ${reason}`);
    started();
  };
  const context = vm.createContext({
    window, document, console, setTimeout, clearTimeout, URL, TextDecoder, WebAssembly,
    // The page's head script (load.js) wants a browser that can fetch; the
    // program it runs here is handed over compiled.
    fetch: () => Promise.reject(new Error('nothing is fetched at build time')),
    quizProgram: WebAssembly.compile(await readFile(programWasm)),
  });
  vm.runInContext(`var quizWords = ${pageWords};`, context);
  vm.runInContext(await readFile(pageScript, 'utf8'), context, {filename: pageScript});
  Object.assign(vm.runInContext('quizLoad', context), {
    wasmFailed: fail, programFailed: fail, programEnded: () => fail('it ended'),
  });
  vm.runInContext(await readFile(programScript, 'utf8'), context, {filename: programScript});
  const module = vm.runInContext('Module', context);
  const runMain = module.onRuntimeInitialized;
  // main() runs until the event loop waits for the first event, then returns.
  module.onRuntimeInitialized = () => {
    runMain();
    started();
  };
  await running;
  if (failure) throw failure;

  const shown = [...document.querySelectorAll('#desktop > .window:not([hidden])')];
  if (shown.length === 0) throw new Error(`${programScript} showed no window`);
  for (const node of shown) node.setAttribute('data-written', '');
  return shown.map((node) => node.outerHTML).join('\n');
}
