// Linked into the program's script ahead of Emscripten's own code: runs the
// program in the page as a C run-time would, main() without arguments, then
// exit() with what main returned, which releases the windows and ends the
// program. The page's own line (#status) says what state the program is in
// while no window shows.
const QuizPage = (() => {
  const status = () => document.getElementById('status');

  let failure = false;

  function say(text, restartLink) {
    const line = status();
    line.textContent = text;
    if (restartLink) {
      const link = document.createElement('a');
      link.href = location.href;
      link.textContent = restartLink;
      line.append(' ', link);
    }
    line.hidden = false;
  }

  function programShown() {
    status().hidden = true;
  }

  // The program ended by itself; after a failure the line keeps saying why.
  function ended(status) {
    if (failure) return;
    if (status === 0) say('Das Programm ist beendet. Neu starten:', 'Seite neu laden');
    else failed(`Status ${status}`);
  }

  function failed(reason) {
    failure = true;
    say(`Das Programm wurde wegen eines Fehlers beendet (${reason}).`, 'Seite neu laden');
  }

  return {programShown, ended, failed};
})();

Object.assign(Module, {
  noInitialRun: true,
  // The program's own name: notices carry it as their title.
  thisProgram: 'project1.js',
  // index.html started compiling project1.wasm before this script arrived.
  instantiateWasm(imports, receiveInstance) {
    quizProgram
      .then((module) => WebAssembly.instantiate(module, imports))
      .then((instance) => receiveInstance(instance))
      .catch((error) => QuizPage.failed(String(error)));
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
