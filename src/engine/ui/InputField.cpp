/*
 * Edits a string from the typed characters while it has focus, and shows the result on a label
 * every update.
 */
#include "engine/ui/InputField.h"

#include "engine/services/Device.h"
#include "engine/services/Input.h"
#include "engine/text/Utf8.h"

namespace glimmora::ui {

void InputField::SetFocused(bool value) {
  if (std::exchange(focused, value) != value) Device::Get().SetTyping(value);
}

void InputField::Take(char32_t character) {
  if (character == '\n') return SetFocused(false);
  // Continuation bytes go first and then the lead byte, so one whole character is erased.
  if (character == '\b') {
    while (!Text.empty() && (Text.back() & 0xC0) == 0x80) Text.pop_back();
    if (!Text.empty()) Text.pop_back();
  } else if (Text.size() < MostBytes) {
    AppendUtf8(Text, character);
  }
}

void InputField::Update() {
  if (Input::Current().Phase == EPointerPhase::Began) SetFocused(false);
  // Focus is checked before each character, so what follows a newline is dropped.
  for (std::string_view typed = Input::Current().Typed; focused && !typed.empty();) Take(TakeUtf8(typed));

  const bool hinting = Text.empty() && !focused;
  Display->Text = hinting ? Placeholder : focused ? Text + "_" : Text;
  Display->Color.a = hinting ? 0.5f : 1;
}

}  // namespace glimmora::ui
