// Linked into the program's script ahead of Emscripten's own code: runs the
// program in the page as a C run-time would, main() without arguments, then
// exit() with what main returned, which releases the windows and ends the
// program. What the page says when the program cannot start, stops or ends
// is pageLoad's (load.js, in the page's head).
const PageStart = {
  programShown() {
    document.getElementById('status').hidden = true;
  },
  ended(status) {
    if (status === 0) pageLoad.programEnded();
    else pageLoad.programFailed(`exit status ${status}`);
  },
  failed(reason) {
    pageLoad.programFailed(reason);
  },
};

// The settings are quoted, as Emscripten's code reads them by name: the
// optimiser of the program's script leaves quoted names alone.
Object.assign(Module, {
  'noInitialRun': true,
  // The page's head started compiling the WebAssembly before this script
  // arrived, and has told the player already if that failed.
  'instantiateWasm'(imports, receiveInstance) {
    pageProgram
      .then((module) => WebAssembly.instantiate(module, imports))
      .then((instance) => receiveInstance(instance))
      .catch((error) => pageLoad.wasmFailed(error));
    return {};
  },
  'onRuntimeInitialized'() {
    // The page already told the player why the program cannot start (its style
    // sheet refused, say): the program stays out of the way.
    if (pageLoad.cannotPlay()) return;
    Module['ccall']('main', 'number', [], [], {async: true})
      .then((status) => Module['_exit'](status))
      .catch((error) => {
        // exit() leaves by throwing; only other errors are failures.
        if (!error || error.name !== 'ExitStatus') PageStart.failed(String(error));
      });
  },
  'onExit': PageStart.ended,
  'onAbort': (reason) => PageStart.failed(String(reason)),
});
