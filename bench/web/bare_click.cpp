// The floor for "first input taken": the smallest Emscripten page that puts
// one button on the screen from its WebAssembly and takes one click on it,
// loaded the way Emscripten loads any program (bare_click.html).
#include <emscripten.h>

// The EM_ASM blocks are JavaScript, laid out as such.
// clang-format off
extern "C" EMSCRIPTEN_KEEPALIVE void BareClicked() {
  EM_ASM({
    const taken = document.createElement('p');
    taken.id = 'taken';
    taken.textContent = 'Korrekt';
    document.body.append(taken);
  });
}

int main() {
  EM_ASM({
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = 'Button1';
    button.addEventListener('click', () => _BareClicked());
    document.body.append(button);
  });
  return 0;
}
// clang-format on
