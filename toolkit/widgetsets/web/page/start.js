// Linked into the program's script ahead of Emscripten's own code: runs the
// program in the page as a C run-time would, main() without arguments, then
// exit() with what main returned, which releases the windows and ends the
// program. What the page says when the program cannot start, stops or ends
// is quizLoad's (load.js, in the page's head).
const QuizPage = (() => {
  const controls = (window) => [...window.querySelectorAll('button, input')];

  // The page was written with the first window in it, painted before any
  // script ran. The program's own window, made alike, takes its place the
  // moment it shows, and takes over what the player did there: the answer
  // chosen and each press, as if done on it, and the focus.
  function takeOverFirstWindow() {
    const written = document.querySelector('.window[data-first-window]');
    const own = document.querySelector('.window:not([data-first-window]):not([hidden])');
    if (!written || !own) return;
    const writtenControls = controls(written);
    const ownControls = controls(own);
    const counterpart = (control) => ownControls[writtenControls.indexOf(control)];
    const focused = counterpart(document.activeElement);
    written.remove();
    if (focused) focused.focus();
    for (const action of quizLoad.earlyActions()) {
      const own = counterpart(action);
      if (own) own.click();
    }
  }

  return {
    programShown() {
      takeOverFirstWindow();
      document.getElementById('status').hidden = true;
    },
    ended(status) {
      if (status === 0) quizLoad.programEnded();
      else quizLoad.programFailed(`exit status ${status}`);
    },
    failed(reason) {
      quizLoad.programFailed(reason);
    },
  };
})();

Object.assign(Module, {
  noInitialRun: true,
  // The program's own name: notices carry it as their title.
  thisProgram: 'project1.js',
  // The page's head started compiling the WebAssembly before this script
  // arrived, and has told the player already if that failed.
  instantiateWasm(imports, receiveInstance) {
    quizProgram
      .then((module) => WebAssembly.instantiate(module, imports))
      .then((instance) => receiveInstance(instance))
      .catch((error) => quizLoad.wasmFailed(error));
    return {};
  },
  onRuntimeInitialized() {
    Module.ccall('main', 'number', [], [], {async: true})
      .then((status) => Module._exit(status))
      .catch((error) => {
        // exit() leaves by throwing; only other errors are failures.
        if (!error || error.name !== 'ExitStatus') QuizPage.failed(String(error));
      });
  },
  onExit: QuizPage.ended,
  onAbort: (reason) => QuizPage.failed(String(reason)),
});
