#pragma once
// Layout of the favourites dialog.

inline constexpr const char* Unit7_zfm = R"zfm(object Form7: TForm7
  BorderStyle = bsNone
  Caption = 'Favoritten eingeben'
  ClientWidth = 300
  ClientHeight = 460
  Color = clSkyBlue
  OnShow = Mitte7
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 300
    Height = 460
    Stretch = True
  end
  object Label1: TLabel
    Left = 16
    Top = 10
    Width = 268
    Height = 52
    AutoSize = False
    WordWrap = True
    Caption = 'Gegeb Sie Ihre Zahlen ein.'
  end
  object Edit1: TEdit
    Left = 16
    Top = 74
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit2: TEdit
    Left = 61
    Top = 74
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit3: TEdit
    Left = 106
    Top = 74
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit4: TEdit
    Left = 151
    Top = 74
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit5: TEdit
    Left = 196
    Top = 74
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit6: TEdit
    Left = 241
    Top = 74
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit7: TEdit
    Left = 16
    Top = 98
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit8: TEdit
    Left = 61
    Top = 98
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit9: TEdit
    Left = 106
    Top = 98
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit10: TEdit
    Left = 151
    Top = 98
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit11: TEdit
    Left = 196
    Top = 98
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit12: TEdit
    Left = 241
    Top = 98
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit13: TEdit
    Left = 16
    Top = 122
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit14: TEdit
    Left = 61
    Top = 122
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit15: TEdit
    Left = 106
    Top = 122
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit16: TEdit
    Left = 151
    Top = 122
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit17: TEdit
    Left = 196
    Top = 122
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit18: TEdit
    Left = 241
    Top = 122
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit19: TEdit
    Left = 16
    Top = 146
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit20: TEdit
    Left = 61
    Top = 146
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit21: TEdit
    Left = 106
    Top = 146
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit22: TEdit
    Left = 151
    Top = 146
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit23: TEdit
    Left = 196
    Top = 146
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit24: TEdit
    Left = 241
    Top = 146
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit25: TEdit
    Left = 16
    Top = 170
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit26: TEdit
    Left = 61
    Top = 170
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit27: TEdit
    Left = 106
    Top = 170
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit28: TEdit
    Left = 151
    Top = 170
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit29: TEdit
    Left = 196
    Top = 170
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit30: TEdit
    Left = 241
    Top = 170
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit31: TEdit
    Left = 16
    Top = 194
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit32: TEdit
    Left = 61
    Top = 194
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit33: TEdit
    Left = 106
    Top = 194
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit34: TEdit
    Left = 151
    Top = 194
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit35: TEdit
    Left = 196
    Top = 194
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit36: TEdit
    Left = 241
    Top = 194
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit37: TEdit
    Left = 16
    Top = 218
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit38: TEdit
    Left = 61
    Top = 218
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit39: TEdit
    Left = 106
    Top = 218
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit40: TEdit
    Left = 151
    Top = 218
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit41: TEdit
    Left = 196
    Top = 218
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit42: TEdit
    Left = 241
    Top = 218
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit43: TEdit
    Left = 16
    Top = 242
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit44: TEdit
    Left = 61
    Top = 242
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit45: TEdit
    Left = 106
    Top = 242
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit46: TEdit
    Left = 151
    Top = 242
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit47: TEdit
    Left = 196
    Top = 242
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit48: TEdit
    Left = 241
    Top = 242
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit49: TEdit
    Left = 16
    Top = 266
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit50: TEdit
    Left = 61
    Top = 266
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit51: TEdit
    Left = 106
    Top = 266
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit52: TEdit
    Left = 151
    Top = 266
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit53: TEdit
    Left = 196
    Top = 266
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit54: TEdit
    Left = 241
    Top = 266
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit55: TEdit
    Left = 16
    Top = 290
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit56: TEdit
    Left = 61
    Top = 290
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit57: TEdit
    Left = 106
    Top = 290
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit58: TEdit
    Left = 151
    Top = 290
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit59: TEdit
    Left = 196
    Top = 290
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit60: TEdit
    Left = 241
    Top = 290
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit61: TEdit
    Left = 16
    Top = 314
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit62: TEdit
    Left = 61
    Top = 314
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit63: TEdit
    Left = 106
    Top = 314
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit64: TEdit
    Left = 151
    Top = 314
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit65: TEdit
    Left = 196
    Top = 314
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit66: TEdit
    Left = 241
    Top = 314
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit67: TEdit
    Left = 16
    Top = 338
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit68: TEdit
    Left = 61
    Top = 338
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit69: TEdit
    Left = 106
    Top = 338
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit70: TEdit
    Left = 151
    Top = 338
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit71: TEdit
    Left = 196
    Top = 338
    Width = 35
    Height = 21
    Text = '0'
  end
  object Edit72: TEdit
    Left = 241
    Top = 338
    Width = 35
    Height = 21
    Text = '0'
  end
  object Label2: TLabel
    Left = 16
    Top = 370
    Caption = 'Speichern unter:'
  end
  object Edit73: TEdit
    Left = 110
    Top = 366
    Width = 175
    Height = 21
    Text = 'meineFavoritten.txt'
    Enabled = False
  end
  object CheckBox1: TCheckBox
    Left = 16
    Top = 396
    Width = 250
    Height = 17
    Caption = 'meine Favoritten immer vergleichen'
  end
  object Button1: TButton
    Left = 60
    Top = 426
    Width = 75
    Height = 25
    Caption = 'Abbrechen'
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 165
    Top = 426
    Width = 75
    Height = 25
    Caption = 'OK'
    OnClick = Button2Click
  end
end
)zfm";
