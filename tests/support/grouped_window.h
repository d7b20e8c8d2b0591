// A window whose radio group holds a button and a label of its own, below
// its answers: the one small description that every widget set is tested
// with for controls inside a group.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/platform/description.h"
#include "toolkit/extctrls.h"
#include "toolkit/forms.h"
#include "toolkit/published.h"
#include "toolkit/stdctrls.h"

inline constexpr std::string_view kGroupedWindowDescription = R"(object GroupedWindow: TGroupedWindow
  Left = 40
  Height = 240
  Top = 30
  Width = 320
  Caption = 'Gruppe'
  ClientHeight = 240
  ClientWidth = 320
  object Group: TRadioGroup
    Left = 8
    Height = 220
    Top = 8
    Width = 300
    Caption = 'Frage'
    ClientHeight = 200
    ClientWidth = 296
    Items.Strings = (
      'ja'
      'nein'
    )
    TabOrder = 0
    object Note: TLabel
      Left = 140
      Height = 16
      Top = 80
      Width = 56
      Caption = 'Hinweis'
    end
    object Inner: TButton
      Left = 140
      Height = 32
      Top = 130
      Width = 120
      Caption = 'Innen'
      OnClick = InnerClick
      TabOrder = 0
    end
  end
end
)";

class TGroupedWindow : public toolkit::TForm {
 public:
  toolkit::TRadioGroup* Group = nullptr;
  toolkit::TLabel* Note = nullptr;
  toolkit::TButton* Inner = nullptr;
  int inner_clicks = 0;

  std::string ClassName() const override { return "TGroupedWindow"; }
  void DeclarePublished(toolkit::TPublished& published) override {
    published.Field("Group", Group);
    published.Field("Note", Note);
    published.Field("Inner", Inner);
    published.Method("InnerClick", this, &TGroupedWindow::InnerClick);
  }
  void InnerClick(toolkit::TObject* /*sender*/) { ++inner_clicks; }

  // Reads the description into the window.
  void Build() {
    toolkit::BuildForm(*this, "TGROUPEDWINDOW", toolkit::ParseDescription("TGROUPEDWINDOW", kGroupedWindowDescription));
  }
};
