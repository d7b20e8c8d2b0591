/*
 * Writes a form as HTML text: a dialog div with a title bar and a close button, then a client div
 * sized to the form's client area. Inside it goes one element per shown control, each placed by a
 * pixel box from PlaceInParent. Controls are visited in page order and numbered from 1, with the
 * form itself taking 0, and these numbers make the caption ids and radio names. A radio group
 * becomes a fieldset with its caption as the legend and its answers as labelled radio inputs at
 * the core's item bounds.
 */
#include "form_markup.h"

#include <algorithm>
#include <string_view>

#include "page_geometry.h"
#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"

namespace toolkit::web {

namespace {

// Escapes the four characters HTML reads as markup in text or in a double-quoted attribute; every
// other byte, UTF-8 included, is copied as is. Example: a<b becomes a&lt;b.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

// Example: a rect of left 10, top 20, width 80, height 24 gives "left: 10px; top: 20px; width:
// 80px; height: 24px;".
std::string Box(const TRect& box) {
  return "left: " + Px(box.left) + "; top: " + Px(box.top) + "; width: " + Px(box.width) + "; height: " +
         Px(box.height) + ";";
}

// Ids and radio names of their own, apart from those of the program's
// elements, which live beside these until the program takes over.
std::string CaptionId(int element) { return "quiz-first-caption-" + std::to_string(element); }

std::string RadioGroupMarkup(const TRadioGroup& group, int element) {
  // The client origin's x is written as the border width and its y as the caption band's height.
  const TPoint frame = group.ClientOrigin();
  const std::string caption_id = CaptionId(element);
  std::string markup = "<fieldset class=\"radio-group control\" role=\"radiogroup\" aria-labelledby=\"" + caption_id +
                       "\" style=\"" + Box(PlaceInParent(group)) + " border-width: " + Px(frame.x) +
                       "; --caption-band: " + Px(frame.y) + ";\">\n<legend id=\"" + caption_id + "\">" +
                       Escaped(group.Caption()) + "</legend>\n";
  const std::vector<TRect> places = group.ItemBounds();
  for (std::size_t index = 0; index < places.size(); ++index) {
    // An ItemIndex matching no answer, such as -1, leaves every radio unchecked.
    const bool chosen = static_cast<int>(index) == group.ItemIndex();
    markup += "<label class=\"answer\" style=\"" + Box(places[index]) +
              "\"><input type=\"radio\" name=\"quiz-first-group-" + std::to_string(element) + "\"" +
              (chosen ? " checked" : "") + "><span>" + Escaped(group.Items()[index]) + "</span></label>\n";
  }
  return markup + "</fieldset>\n";
}

std::string ControlMarkup(const TControl& control, int element) {
  // A TButton becomes a button element, and any other control that is not a radio group becomes a
  // span holding its caption.
  if (const auto* group = dynamic_cast<const TRadioGroup*>(&control)) return RadioGroupMarkup(*group, element);
  const std::string place = Box(PlaceInParent(control));
  if (dynamic_cast<const TButton*>(&control) != nullptr) {
    return "<button class=\"button control\" type=\"button\" style=\"" + place + "\">" + Escaped(control.Caption()) +
           "</button>\n";
  }
  return "<span class=\"label control\" style=\"" + place + "\">" + Escaped(control.Caption()) + "</span>\n";
}

// The page's order is the tab order (Tab follows it); the controls Tab
// skips come first, as the program's window has them.
std::vector<const TControl*> PageOrder(const TForm& form) {
  // Example: controls A, B and C with tab order C, B give A, C, B.
  const std::vector<TControl*> tab_order = form.TabOrderList();
  std::vector<const TControl*> order;
  for (const TControl* control : form.Controls()) {
    if (std::find(tab_order.begin(), tab_order.end(), control) == tab_order.end()) order.push_back(control);
  }
  order.insert(order.end(), tab_order.begin(), tab_order.end());
  return order;
}

}  // namespace

std::string FormMarkup(const TForm& form) {
  const std::string caption_id = CaptionId(0);
  std::string markup = "<div class=\"window\" role=\"dialog\" aria-labelledby=\"" + caption_id +
                       "\" aria-busy=\"true\" data-first-window style=\"left: " + Px(form.Left()) + "; top: " +
                       Px(form.Top()) + ";\">\n<div class=\"title-bar\"><span class=\"caption\" id=\"" + caption_id +
                       "\">" + Escaped(form.Caption()) +
                       "</span><button class=\"close\" type=\"button\" tabindex=\"-1\" aria-label=\"Schließen\">"
                       "</button></div>\n<div class=\"client\" style=\"width: " +
                       Px(form.ClientWidth()) + "; height: " + Px(form.ClientHeight()) + ";\">\n";
  // Hidden controls are numbered too, so a control's number is its position in page order whatever
  // shows.
  int element = 0;
  for (const TControl* control : PageOrder(form)) {
    ++element;
    if (control->Visible()) markup += ControlMarkup(*control, element);
  }
  return markup + "</div>\n</div>\n";
}

}  // namespace toolkit::web
