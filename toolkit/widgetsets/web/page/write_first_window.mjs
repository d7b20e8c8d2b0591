// The first window as the program makes it, written into the page at build
// time: the page's head script (its words, then load.js) and the program's
// own script (its page functions, widgets.js, included) run on Node against
// a small DOM (linkedom) until the program's event loop waits for the
// player, and the windows it shows by then are its markup. So the page's
// first paint comes from the very code that later takes it over. With no
// browser to ask, the page's own words in it are English; the page's head
// names them again in the player's language as it is parsed.
//
// The markup carries no style attribute, which a strict security policy
// refuses: each element's place and size go into the page's style sheet as a
// rule of its own, and the window's one-column layout (one_column.css) under
// the media query by which the program places it (load.js), so that the
// browser lays the window out in its final place from the first paint. The
// element the program puts the focus on carries `autofocus`, so that the
// focus is there from the first paint too.
import {readFile} from 'node:fs/promises';
import vm from 'node:vm';

import {parseHTML} from 'linkedom';

// Wide enough that every window keeps its stored layout, as on a desktop.
const kViewport = {width: 4096, height: 4096};

// The window's one-column rules (`oneColumnSheet`, written for `.one-column`)
// for the written window `selector` alone.
function oneColumnFor(oneColumnSheet, selector) {
  return oneColumnSheet.replace(/\/\*[^]*?\*\//g, '').trim().replaceAll('.one-column', `${selector}[data-written]`);
}

// A selector for `node` within the written window `root`, whose selector is
// `rootSelector`: its id, or its place among its parent's children of its
// kind (an answer and the client area have none).
function selectorOf(node, root, rootSelector) {
  if (node === root) return rootSelector;
  if (node.id) return `${rootSelector} #${node.id}`;
  const tag = node.tagName.toLowerCase();
  const kin = [...node.parentElement.children].filter((child) => child.tagName === node.tagName);
  return `${selectorOf(node.parentElement, root, rootSelector)} > ${tag}:nth-of-type(${kin.indexOf(node) + 1})`;
}

// Takes the style attributes out of the written window `node` and returns
// them as rules that hold while the window is the written one.
function rulesOf(node) {
  const rules = [];
  for (const part of [node, ...node.querySelectorAll('[style]')]) {
    const declarations = part.getAttribute('style');
    if (!declarations) continue;
    rules.push(`${selectorOf(part, node, `#${node.id}[data-written]`)} { ${declarations} }`);
    part.removeAttribute('style');
  }
  return rules;
}

// Resolves to {markup, style}: the windows the program shows first, and the
// rules that place them.
export async function writeFirstWindow(pageWords, pageScript, programScript, programWasm, oneColumnSheet) {
  const {window, document} = parseHTML(
      '<!DOCTYPE html><html lang="de"><head></head><body><main><div id="desktop"></div>' +
      '<div id="status" hidden></div></main></body></html>');
  for (const [name, value] of Object.entries({clientWidth: kViewport.width, clientHeight: kViewport.height})) {
    Object.defineProperty(document.documentElement, name, {value});
  }
  Object.defineProperty(document, 'activeElement', {get: () => document.body});
  Object.defineProperty(document, 'baseURI', {value: 'https://page.invalid/'});
  // The viewport is wide enough for every window, and nothing is laid out:
  // the texts need no more room than the program gives them.
  window.matchMedia = () => ({matches: false});
  window.HTMLElement.prototype.checkVisibility = () => false;
  let focused = null;
  window.HTMLElement.prototype.focus = function focus() { focused = this; };

  let failure = null;
  let started;
  const running = new Promise((resolve) => { started = resolve; });
  const fail = (reason) => {
    failure = new Error(`the program did not reach its event loop: ${reason}`);
    started();
  };
  // The program lets the page run between the steps of its start with a
  // timer; once none of its timers is left, it waits for the player.
  const timers = new Set();
  const programTimer = (action, delay) => {
    const timer = setTimeout(() => {
      timers.delete(timer);
      action();
    }, delay);
    timers.add(timer);
    return timer;
  };
  const clearProgramTimer = (timer) => {
    timers.delete(timer);
    clearTimeout(timer);
  };
  const context = vm.createContext({
    window, document, console, setTimeout: programTimer, clearTimeout: clearProgramTimer, URL, TextDecoder, WebAssembly,
    // The page's head script (load.js) wants a browser that can fetch; the
    // program it runs here is handed over compiled.
    fetch: () => Promise.reject(new Error('nothing is fetched at build time')),
    pageProgram: WebAssembly.compile(await readFile(programWasm)),
  });
  vm.runInContext(`var pageSentences = ${pageWords};`, context);
  vm.runInContext(await readFile(pageScript, 'utf8'), context, {filename: pageScript});
  Object.assign(vm.runInContext('pageLoad', context), {
    wasmFailed: fail, programFailed: fail, programEnded: () => fail('it ended'),
  });
  // The program's script takes its settings from a Module that is there
  // before it runs (its own name for it is shortened away).
  const module = vm.runInContext('var Module = {}; Module', context);
  vm.runInContext(await readFile(programScript, 'utf8'), context, {filename: programScript});
  const runMain = module.onRuntimeInitialized;
  // main() runs until its first step lets the page run, then returns; the
  // rest of it runs on the program's timers.
  module.onRuntimeInitialized = () => {
    runMain();
    started();
  };
  await running;
  while (!failure && timers.size > 0) await new Promise((resolve) => setTimeout(resolve, 0));
  if (failure) throw failure;

  const shown = [...document.querySelectorAll('#desktop > .window:not([hidden])')];
  if (shown.length === 0) throw new Error(`${programScript} showed no window`);
  if (focused && shown.some((node) => node.contains(focused))) focused.setAttribute('autofocus', '');
  const load = vm.runInContext('pageLoad', context);
  const style = [];
  for (const node of shown) {
    if (!node.id) throw new Error(`${programScript} showed a window without its number`);
    node.setAttribute('data-written', '');
    style.push(...rulesOf(node), `@media ${load.oneColumnQueryOf(node)} {\n${oneColumnFor(oneColumnSheet, `#${node.id}`)}\n}`);
  }
  return {markup: shown.map((node) => node.outerHTML).join('\n'), style: style.join('\n')};
}
