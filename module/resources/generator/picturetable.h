// Every picture the desktop program loads by resource path: one row each.
// The generator paints the rows; the resource test walks the same rows.
#pragma once

namespace pictures
{

// How a picture is painted; `a` and `b` of a row are the recipe's arguments.
enum class Recipe
{
    // Four rows use it, one for each Group value, each 140 by 120 with b at 0. That is the same
    // size as every Face row.
    GroupBackground, // a: palette group
    // Each of the 18 Face values appears in exactly one row, always 140 by 120 with b at 0.
    Face,            // a: Face
    // Here a is a bare integer, not an enumerator. The rows use 100 to 120, 301 to 309, 800 to 804
    // and 900 to 906, with gaps, and nothing at compile time checks an id against any list. Sizes
    // vary by block, from 140 by 120 up to 300 by 160, so the row, not the recipe, fixes the
    // canvas.
    CatalogueBlock,  // a: block type id (palette and drag picture)
    // Used by one row, ':/main.png', painted 160 by 120, which is wider than the 140-wide face
    // rows. It takes no arguments, so a and b are 0.
    StartBlock,
    // One row, 140 by 120 like the block faces, with both arguments 0.
    Feedback,
    // Frames count from 1, not 0. The four rows carry a = 1, 2, 3 and 4, each 140 by 40, and no
    // row uses frame 0.
    SelectFrame, // a: frame 1..4
    // One row per Loop value. LoopCounted and LoopSensor are 300 by 140 while LoopForever is 280
    // by 140, so the width differs per shape and must come from the row.
    LoopShape,   // a: Loop
    // Three rows, each 64 by 48, one for each of a = 0, 1 and 2; b stays 0.
    Speed,       // a: 0 slow, 1 mid, 2 fast
    // One row with no arguments. Its size comes from the row's width and height fields, which here
    // are 32 and 32.
    Clock,
    // Each of the four Condition values appears once, every row 32 by 32, the same size as the
    // Clock row.
    Condition, // a: Condition
    // One row, 19 by 14, with no arguments.
    DownArrow,
    // Widths follow the style: DarkWide and LightWide rows are 80 by 40, while DarkLeft, DarkRight
    // and LightLeft rows are 60 by 40. Every normal row is followed by its pressed twin, whose b
    // is the same style plus PressedFlag. For example, DarkRight pressed gives 3 + 16 = 19.
    FaceButton, // a: group, b: ButtonStyle (+ PressedFlag)
    // Six rows use it with a and b at 0, so they differ only in size, from 140 by 80 to 290 by
    // 162. The size alone is what separates one background from another.
    PopupBackground,
    // All rows are 60 by 60. The value -1 cannot collide with a group, because Group uses only 0,
    // 2, 7 and 8. Each group that appears has both a Normal and a Pressed row.
    PopupTile, // a: group or -1 for light, b: Pressed
    // Here a is 0 in every row. Only b (Normal or Pressed) and the size vary, between 120 by 60
    // and 60 by 60 rows.
    PanelTile, // b: Pressed
    // One row, 120 by 60, the same size as the 120 by 60 PanelTile rows next to it in the table.
    DeleteKey,
    // Both numbers count from 1. Set 1 has pictures 1 to 5, set 2 has 1 to 6, set 3 has 1 to 2 and
    // set 4 has 1 to 4. Each row is 60 by 60 and its path reads voice/<a>/<b>.png.
    VoiceSet, // a: set, b: picture number
    // One row, 28 by 26, with no arguments.
    Speaker,
    // The code is not the picture's place in its set: ':/expression/1/0.png' carries 45 and
    // ':/expression/1/5.png' carries 0. Codes 0 to 52 are all used. Code 4 appears twice, in set 1
    // and set 2, so those two rows share recipe, arguments and size and differ only in path.
    LedSymbol,   // a: LED symbol code
    // Twelve rows, a = 0 to 11 in order, each 60 by 60. Here the number in the path equals a,
    // unlike in the LedSymbol rows.
    Eyes,        // a: eye animation picture 0..11
    // Eight rows, 180 by 64: each of the four Group values with b = Normal and with b = Pressed.
    CategoryTab, // a: palette group, b: Pressed
    // Two rows, both 128 by 128, with b at 0.
    Trash,       // a: 0 closed, 1 open
    // One row, 14 by 16, with no arguments.
    LinkArrow,
    // Here a is 0 in every row. The same recipe serves 80 by 40, 140 by 24 and 88 by 24 rows, and
    // only the 140 by 24 one also has a Pressed row.
    Field,        // b: Pressed (hover / focus)
    // All 26 values of a are used, each in a Normal row followed by a Pressed row, giving 52 rows
    // of 40 by 40. Because a is a plain row number rather than an enumerator, nothing checks it at
    // compile time.
    VariableKind, // a: row 0..25, b: Pressed
    // One row, 40 by 40 like the VariableKind rows, but with no arguments and no pressed form.
    VariableUnused,
    // All 20 Glyph values appear, and the size tells which toolbar a row belongs to. The 68 by 34
    // rows use only Normal, Hover and Pressed; Disabled appears only on 48 by 34 rows, for
    // GlyphDownload, GlyphPlay and GlyphDisconnect. GlyphFile and GlyphDownload appear at both
    // sizes, and GlyphDownload has two 48 by 34 sets carrying the same arguments.
    ToolIcon, // a: Glyph, b: State
    // Two rows, each 1 by 18 with no arguments, so they differ only in path.
    Separator,
    // Five rows, all 400 wide, with heights 210, 210, 190, 238 and 158. Since a and b are 0, only
    // the height separates them, and the two 210-high rows differ only in path.
    DialogBackground,
    // One row, 240 by 22, with no arguments.
    TitleBar,
    // Two rows, 36 by 26, with a at 0 and b Normal or Pressed.
    CloseButton, // b: Pressed
    // Here a takes a TextButtonLook value. Outline rows are 76 by 30, and Filled and OutlineSoft
    // rows are 180 by 56, each with Normal and Pressed. The one Plain row, 56 by 24, has only
    // Normal.
    TextButton,  // a: ButtonLook, b: Pressed
    // Three rows, all 30 by 30, one for each of a = 0, 1 and 2.
    StatusIcon,  // a: 0 busy, 1 error, 2 done
    // The two forms also differ in size: a = 0 is 90 by 65 and a = 1 is 360 by 150.
    Logo,        // a: 0 full colour, 1 faint canvas watermark
    // One row, 1186 by 674, both the widest and the tallest picture in the table.
    CanvasBackground,
    // One row, 518 by 478, with no arguments.
    UpgradeBackground,
    // Unlike most recipes, this one carries the state in a, not b. The three rows have a = 0, 1
    // and 2 with b at 0, each 14 by 14.
    CheckBox,  // a: 0 unchecked, 1 unchecked pressed, 2 checked
    // Four rows of 24 by 12: up and down, each in Normal and Pressed.
    SpinArrow, // a: 0 up, 1 down, b: Pressed
    // One row, 116 by 116, with no arguments.
    DialFace,
    // The two needles are not scaled copies of one shape: a = 0 is 24 by 76 and a = 1 is 48 by 48.
    Needle, // a: 0 large, 1 small
    // One row, 48 by 96, with no arguments.
    ServoPicture,
    // Four rows of 20 by 24: add and reduce, each in Normal and Pressed.
    StepButton, // a: 0 add, 1 reduce, b: Pressed
    // Six rows of 56 by 24: for each of a = 0 and 1, b takes Normal, Pressed and Disabled.
    // ToolIcon is the only other recipe whose rows use Disabled.
    Torque,     // a: 0 on, 1 off, b: State
};

// Palette groups, as the catalogue numbers them.
enum Group
{
    // The values skip 1 and 3 to 6, so a Group cannot index a four-slot array directly, and a loop
    // over groups has to list the four values.
    Action = 0,
    // Rows store the resulting number, so renumbering a value here changes a in every
    // GroupBackground, FaceButton, PopupTile and CategoryTab row that names it.
    Control = 2,
    Sound = 7,
    Expression = 8
};

// Unscoped, like every enum here except Recipe, so its enumerators sit directly in namespace
// pictures. A name repeated in any two of these enums, such as a second Normal or Pressed, would
// not compile.
enum Face
{
    // Counts from 0 in declaration order, so inserting a value shifts every later one. Table rows
    // name the enumerators and follow the shift, but any number stored elsewhere for a face would
    // not.
    FaceForward,
    FaceBackward,
    FaceWait,
    FaceStop,
    FaceTurnLeft,
    FaceTurnRight,
    FaceMotorCcw,
    FaceMotorCw,
    FaceMotorStop,
    FaceServo,
    FaceRepeat,
    FaceLoopInfrared,
    FaceLoopTouch,
    FaceWaitInfrared,
    FaceWaitTouch,
    FacePiano,
    // FaceCloseOne is 16 and FaceCloseTwo 17, the last two values, each used by one expression
    // face row.
    FaceCloseOne,
    FaceCloseTwo,
};

// Three values, 0 to 2, each used as a by exactly one LoopShape row.
enum Loop
{
    LoopCounted,
    LoopForever,
    LoopSensor
};

// Values 0 to 3, each placed in a of exactly one Recipe::Condition row. This enum and
// Recipe::Condition share a name without clashing, because Recipe is scoped.
enum Condition
{
    SomeoneThere,
    NobodyThere,
    TouchPressed,
    TouchReleased
};

// Face buttons: dark ones carry white text or the arrow icon, light ones a number.
enum ButtonStyle
{
    // Value 0, so a normal DarkWide row stores b = 0 and its pressed row b = 16. It serves Action,
    // Sound and Expression rows.
    DarkWide,
    // Value 1; used only by Action rows, which are 80 by 40.
    LightWide,
    // Value 2; used by Control and Expression rows, which are 60 by 40.
    DarkLeft,
    // Value 3; like DarkWide, it serves three groups: Action, Control and Expression.
    DarkRight,
    // The highest style, 4. Keeping every style below PressedFlag is what keeps a pressed value
    // distinct from every plain style.
    LightLeft
};
// An unnamed enum, so PressedFlag is a constant in namespace pictures that converts to int, rather
// than a ButtonStyle value.
enum
{
    // Must stay above the largest ButtonStyle, now 4, or a pressed value could equal a plain one.
    // With 16, pressed values run from 16 to 20 and plain ones from 0 to 4.
    PressedFlag = 16
}; // added to a ButtonStyle for the pressed picture

// Outline turns teal when pressed (white pressed text), OutlineSoft only pales.
enum TextButtonLook
{
    // Value 0; its two rows are 76 by 30.
    Outline,
    // Value 1; its rows are 180 by 56, the same size as the Filled rows beside them.
    OutlineSoft,
    Filled,
    // Value 3; used by one row only, which has no Pressed form.
    Plain
};

// Counts from 0 in order. These values fill a in ToolIcon rows, and each of the 20 appears at
// least once.
enum Glyph
{
    // Used at both toolbar sizes, 68 by 34 and 48 by 34.
    GlyphFile,
    GlyphZoomIn,
    GlyphZoomReset,
    GlyphZoomOut,
    // The most used glyph: one 68 by 34 set, two 48 by 34 sets and one Disabled row at 48 by 34.
    GlyphDownload,
    GlyphMore,
    GlyphNew,
    GlyphImport,
    GlyphSave,
    // One of the three glyphs that also have a Disabled row.
    GlyphPlay,
    GlyphStop,
    GlyphConnect,
    // One of the three glyphs that also have a Disabled row, beside GlyphDownload and GlyphPlay.
    GlyphDisconnect,
    GlyphToFlow,
    GlyphView,
    GlyphFind,
    GlyphReplace,
    GlyphGoto,
    GlyphUndo,
    GlyphRedo,
};

// Serves as b for most recipes that have a pressed form. The values are fixed explicitly, so
// Pressed is 1 wherever a row stores it, while PressedFlag (16) is a separate constant used only
// by FaceButton rows.
enum State
{
    // Because Normal is 0, a row that leaves b at 0 stores the same value as one that names
    // Normal.
    Normal = 0,
    Pressed = 1,
    // Used only by ToolIcon rows.
    Hover = 2,
    // Used only by ToolIcon and Torque rows.
    Disabled = 3
};

// Rows are built by aggregate initialization in field order: path, width, height, recipe, a, b.
// Reordering the fields would shift every row of pictureTable, and since width, height, a and b
// are all int, swapping two of them would still compile.
struct PictureSpec
{
    // Points at a string literal, so the table owns no memory and stays usable in constant
    // expressions. Paths may hold spaces and non-ASCII characters, and these stay as written.
    const char* path; // resource path, exactly as the program asks for it
    // Set per row rather than per recipe, and it runs from 1 for the separators to 1186 for the
    // canvas background.
    int width;
    // Runs from 12 for the spin arrows to 674 for the canvas background. Rows of one recipe often
    // differ here, so a size cannot be assumed from the recipe.
    int height;
    // Chooses how a and b are read; the comments on the Recipe enumerators give each reading.
    Recipe recipe;
    // A plain int, so it can hold any unscoped enumerator, a number such as a catalogue id or a
    // row index, or -1. Which values make sense depends entirely on the recipe.
    int a;
    // Also a plain int. It holds a State for most recipes with a pressed form, a ButtonStyle
    // (possibly plus PressedFlag) for FaceButton, and a picture number for VoiceSet. Where a
    // recipe does not use it, it is 0.
    int b;
};

// clang-format off
inline constexpr PictureSpec pictureTable[] = {
    // Canvas, start block, placeholder, selection frames.
    {":/main.png", 160, 120, Recipe::StartBlock, 0, 0},
    {":/feedback.png", 140, 120, Recipe::Feedback, 0, 0},
    {":/select1.png", 140, 40, Recipe::SelectFrame, 1, 0},
    {":/select2.png", 140, 40, Recipe::SelectFrame, 2, 0},
    {":/select3.png", 140, 40, Recipe::SelectFrame, 3, 0},
    {":/select4.png", 140, 40, Recipe::SelectFrame, 4, 0},
    {":/bg 1186x674.png", 1186, 674, Recipe::CanvasBackground, 0, 0},
    {":/logo.png", 360, 150, Recipe::Logo, 1, 0},
    {":/jiantou14x16.png", 14, 16, Recipe::LinkArrow, 0, 0},

    // Group backgrounds of the block faces.
    {":/move_icon_160x120.png", 140, 120, Recipe::GroupBackground, Action, 0},
    {":/control_icon_nol_140x120.png", 140, 120, Recipe::GroupBackground, Control, 0},
    {":/voice/voiceModule_bg_nol.png", 140, 120, Recipe::GroupBackground, Sound, 0},
    {":/expression/expression_icon_nol_140x120.png", 140, 120, Recipe::GroupBackground, Expression, 0},

    // Face pictures, drawn over the group background.
    {":/move_forward_icon.png", 140, 120, Recipe::Face, FaceForward, 0},
    {":/move_backforward.png", 140, 120, Recipe::Face, FaceBackward, 0},
    {":/move_wait.png", 140, 120, Recipe::Face, FaceWait, 0},
    {":/stop_moving_icon.png", 140, 120, Recipe::Face, FaceStop, 0},
    {":/turn_left_icon.png", 140, 120, Recipe::Face, FaceTurnLeft, 0},
    {":/turn_right_icon.png", 140, 120, Recipe::Face, FaceTurnRight, 0},
    {":/single_motor_anti_clockwise_icon.png", 140, 120, Recipe::Face, FaceMotorCcw, 0},
    {":/single_motor_clockwise_icon.png", 140, 120, Recipe::Face, FaceMotorCw, 0},
    {":/single_motor_stop_icon.png", 140, 120, Recipe::Face, FaceMotorStop, 0},
    {":/serve_icon.png", 140, 120, Recipe::Face, FaceServo, 0},
    {":/repeat_icon.png", 140, 120, Recipe::Face, FaceRepeat, 0},
    {":/loopuntilinfread_icon.png", 140, 120, Recipe::Face, FaceLoopInfrared, 0},
    {":/loop_until_touch_icon.png", 140, 120, Recipe::Face, FaceLoopTouch, 0},
    {":/waituntilinfread_icon.png", 140, 120, Recipe::Face, FaceWaitInfrared, 0},
    {":/wait_until_touch_icon.png", 140, 120, Recipe::Face, FaceWaitTouch, 0},
    {":/voice/piano_icon.png", 140, 120, Recipe::Face, FacePiano, 0},
    {":/expression/close_one_icon.png", 140, 120, Recipe::Face, FaceCloseOne, 0},
    {":/expression/close_icon.png", 140, 120, Recipe::Face, FaceCloseTwo, 0},

    // Loop bodies, cut into slices and stretched around the inner chain.
    {":/formodule.png", 300, 140, Recipe::LoopShape, LoopCounted, 0},
    {":/forevermodule.png", 280, 140, Recipe::LoopShape, LoopForever, 0},
    {":/loopuntil.png", 300, 140, Recipe::LoopShape, LoopSensor, 0},

    // Small pictures on block faces.
    {":/speed_slow.png", 64, 48, Recipe::Speed, 0, 0},
    {":/speed_mid.png", 64, 48, Recipe::Speed, 1, 0},
    {":/speed_fast.png", 64, 48, Recipe::Speed, 2, 0},
    {":/time_icon_24x24.png", 32, 32, Recipe::Clock, 0, 0},
    {":/infread_body.png", 32, 32, Recipe::Condition, SomeoneThere, 0},
    {":/infread_nobody.png", 32, 32, Recipe::Condition, NobodyThere, 0},
    {":/until_touch_down_icon.png", 32, 32, Recipe::Condition, TouchPressed, 0},
    {":/until_touch_up_icon.png", 32, 32, Recipe::Condition, TouchReleased, 0},
    {":/btn_downarrow_18x14.png", 19, 14, Recipe::DownArrow, 0, 0},
    {":/voice/play_icon_28x26.png", 28, 26, Recipe::Speaker, 0, 0},

    // Face buttons.
    {":/item_pulldown_nol_40x80.png", 80, 40, Recipe::FaceButton, Action, DarkWide},
    {":/item_pulldown__pre_40x80.png", 80, 40, Recipe::FaceButton, Action, DarkWide + PressedFlag},
    {":/select_time__nol_40x80.png", 80, 40, Recipe::FaceButton, Action, LightWide},
    {":/select_time__pre_40x80.png", 80, 40, Recipe::FaceButton, Action, LightWide + PressedFlag},
    {":/single_time_nol_60x40.png", 60, 40, Recipe::FaceButton, Action, LightLeft},
    {":/single_time_pre_60x40.png", 60, 40, Recipe::FaceButton, Action, LightLeft + PressedFlag},
    {":/single_motor_nol_60x40.png", 60, 40, Recipe::FaceButton, Action, DarkRight},
    {":/single_motor_pre_60x40.png", 60, 40, Recipe::FaceButton, Action, DarkRight + PressedFlag},
    {":/control_left_nol_60x40.png", 60, 40, Recipe::FaceButton, Control, DarkLeft},
    {":/control_left_pre_60x40.png", 60, 40, Recipe::FaceButton, Control, DarkLeft + PressedFlag},
    {":/control_right_nol_60x40.png", 60, 40, Recipe::FaceButton, Control, DarkRight},
    {":/control_right_pre_60x40.png", 60, 40, Recipe::FaceButton, Control, DarkRight + PressedFlag},
    {":/voice/voice_down_nol_40x80.png", 80, 40, Recipe::FaceButton, Sound, DarkWide},
    {":/voice/voice_down_pre_40x80.png", 80, 40, Recipe::FaceButton, Sound, DarkWide + PressedFlag},
    {":/expression/expression_down_nol_60x40.png", 60, 40, Recipe::FaceButton, Expression, DarkLeft},
    {":/expression/expression_down_pre_60x40.png", 60, 40, Recipe::FaceButton, Expression, DarkLeft + PressedFlag},
    {":/expression/expression_down_r_nol_60x40.png", 60, 40, Recipe::FaceButton, Expression, DarkRight},
    {":/expression/expression_down_r_pre_60x40.png", 60, 40, Recipe::FaceButton, Expression, DarkRight + PressedFlag},
    {":/expression/expression_down_nol_80x40.png", 80, 40, Recipe::FaceButton, Expression, DarkWide},
    {":/expression/expression_down_pre_80x40.png", 80, 40, Recipe::FaceButton, Expression, DarkWide + PressedFlag},

    // Parameter pop-up: backgrounds and their 60x60 choice buttons.
    {":/param_item_bg_220x92.png", 220, 92, Recipe::PopupBackground, 0, 0},
    {":/param_item_bg_290x92.png", 290, 92, Recipe::PopupBackground, 0, 0},
    {":/bg_150x92.png", 150, 92, Recipe::PopupBackground, 0, 0},
    {":/bg_220x162.png", 220, 162, Recipe::PopupBackground, 0, 0},
    {":/voice/voice_bg_290x22.png", 290, 162, Recipe::PopupBackground, 0, 0},
    {":/expression/expression_bg_140x80.png", 140, 80, Recipe::PopupBackground, 0, 0},
    {":/select_speed_nol_60x60.png", 60, 60, Recipe::PopupTile, -1, Normal},
    {":/select_speed_pre_60x60.png", 60, 60, Recipe::PopupTile, -1, Pressed},
    {":/port_nol_60x60.png", 60, 60, Recipe::PopupTile, -1, Normal},
    {":/motor_port_nol.png", 60, 60, Recipe::PopupTile, Action, Normal},
    {":/motor_port_pre.png", 60, 60, Recipe::PopupTile, Action, Pressed},
    {":/touch_port_nol.png", 60, 60, Recipe::PopupTile, Control, Normal},
    {":/touch_port_pre.png", 60, 60, Recipe::PopupTile, Control, Pressed},
    {":/voice/select_voice_nol_60x60.png", 60, 60, Recipe::PopupTile, Sound, Normal},
    {":/voice/select_voice_pre_60x60.png", 60, 60, Recipe::PopupTile, Sound, Pressed},
    {":/fuhao_port_nol.png", 60, 60, Recipe::PopupTile, Expression, Normal},
    {":/fuhao_port_pre.png", 60, 60, Recipe::PopupTile, Expression, Pressed},

    // Palette: category tabs, trash indicator, pop-up panel keys and tiles.
    {":/dongzuo-nol.png", 180, 64, Recipe::CategoryTab, Action, Normal},
    {":/dongzuo-pre.png", 180, 64, Recipe::CategoryTab, Action, Pressed},
    {":/shengyin-nol.png", 180, 64, Recipe::CategoryTab, Sound, Normal},
    {":/shengyin-pre.png", 180, 64, Recipe::CategoryTab, Sound, Pressed},
    {":/biaoqing-nol.png", 180, 64, Recipe::CategoryTab, Expression, Normal},
    {":/biaoqing-pre.png", 180, 64, Recipe::CategoryTab, Expression, Pressed},
    {":/kongzhi-nol.png", 180, 64, Recipe::CategoryTab, Control, Normal},
    {":/kongzhi-pre.png", 180, 64, Recipe::CategoryTab, Control, Pressed},
    {":/close.png", 128, 128, Recipe::Trash, 0, 0},
    {":/open.png", 128, 128, Recipe::Trash, 1, 0},
    {":/number_nol_120x60.png", 120, 60, Recipe::PanelTile, 0, Normal},
    {":/number_pre_120x60.png", 120, 60, Recipe::PanelTile, 0, Pressed},
    {":/delete_number_icon_120x60.png", 120, 60, Recipe::DeleteKey, 0, 0},
    {":/voice/voice_bg_nol_60x60 .png", 60, 60, Recipe::PanelTile, 0, Normal},
    {":/voice/voice_bg_pre_60x60 .png", 60, 60, Recipe::PanelTile, 0, Pressed},
    {":/expression/expression_bg_nol_60x60.png", 60, 60, Recipe::PanelTile, 0, Normal},
    {":/expression/expression_bg_pre_60x60.png", 60, 60, Recipe::PanelTile, 0, Pressed},
    {":/move/servo_id_nol_60x60.png", 60, 60, Recipe::PanelTile, 0, Normal},
    {":/move/servo_id_pre_60x60.png", 60, 60, Recipe::PanelTile, 0, Pressed},

    // Block catalogue pictures: the palette icon and drag picture of each block.
    {":/move/moveForward_time.png", 140, 140, Recipe::CatalogueBlock, 104, 0},
    {":/move/move_speed.png", 140, 140, Recipe::CatalogueBlock, 100, 0},
    {":/move/move_wait.png", 140, 140, Recipe::CatalogueBlock, 101, 0},
    {":/move/moveBackword.png", 140, 120, Recipe::CatalogueBlock, 102, 0},
    {":/move/moveForward.png", 140, 120, Recipe::CatalogueBlock, 103, 0},
    {":/move/stopMoving.png", 140, 120, Recipe::CatalogueBlock, 105, 0},
    {":/move/turn_left.png", 140, 120, Recipe::CatalogueBlock, 106, 0},
    {":/move/serve.png", 140, 140, Recipe::CatalogueBlock, 107, 0},
    {":/move/turn_right.png", 140, 120, Recipe::CatalogueBlock, 109, 0},
    {":/move/single_motor_anti_clockwise.png", 140, 140, Recipe::CatalogueBlock, 110, 0},
    {":/move/single_motor_clockwise.png", 140, 140, Recipe::CatalogueBlock, 111, 0},
    {":/move/single_motor_anti_clockwise_time.png", 140, 140, Recipe::CatalogueBlock, 112, 0},
    {":/move/single_motor_clockwise_time.png", 140, 140, Recipe::CatalogueBlock, 113, 0},
    {":/move/single_motor_stop.png", 140, 140, Recipe::CatalogueBlock, 117, 0},
    {":/move/backford_time.png", 140, 140, Recipe::CatalogueBlock, 118, 0},
    {":/move/turnleft_time.png", 140, 140, Recipe::CatalogueBlock, 119, 0},
    {":/move/turnright_time.png", 140, 140, Recipe::CatalogueBlock, 120, 0},
    {":/condition/forModule.png", 300, 160, Recipe::CatalogueBlock, 301, 0},
    {":/condition/foreveModule.png", 280, 140, Recipe::CatalogueBlock, 303, 0},
    {":/condition/loopuntiinfrared.png", 300, 160, Recipe::CatalogueBlock, 306, 0},
    {":/condition/loopuntiltouch.png", 300, 160, Recipe::CatalogueBlock, 307, 0},
    {":/condition/waituntiinfrared.png", 140, 140, Recipe::CatalogueBlock, 308, 0},
    {":/condition/waituntiltouch.png", 140, 140, Recipe::CatalogueBlock, 309, 0},
    {":/voice/piano.png", 140, 140, Recipe::CatalogueBlock, 800, 0},
    {":/voice/animal.png", 140, 140, Recipe::CatalogueBlock, 801, 0},
    {":/voice/xinqing.png", 140, 140, Recipe::CatalogueBlock, 802, 0},
    {":/voice/hello.png", 140, 140, Recipe::CatalogueBlock, 803, 0},
    {":/voice/traffic.png", 140, 140, Recipe::CatalogueBlock, 804, 0},
    {":/expression/expression_fuhao.png", 140, 140, Recipe::CatalogueBlock, 900, 0},
    {":/expression/expression_one_close.png", 140, 140, Recipe::CatalogueBlock, 901, 0},
    {":/expression/expression_shuzi.png", 140, 140, Recipe::CatalogueBlock, 902, 0},
    {":/expression/expression_two.png", 140, 140, Recipe::CatalogueBlock, 903, 0},
    {":/expression/expression_two_close.png", 140, 120, Recipe::CatalogueBlock, 904, 0},
    {":/expression/expression_yunsuan.png", 140, 140, Recipe::CatalogueBlock, 905, 0},
    {":/expression/expression_zimu.png", 140, 140, Recipe::CatalogueBlock, 906, 0},

    // Voice sets: greetings, animals, traffic, moods.
    {":/voice/1/1.png", 60, 60, Recipe::VoiceSet, 1, 1},
    {":/voice/1/2.png", 60, 60, Recipe::VoiceSet, 1, 2},
    {":/voice/1/3.png", 60, 60, Recipe::VoiceSet, 1, 3},
    {":/voice/1/4.png", 60, 60, Recipe::VoiceSet, 1, 4},
    {":/voice/1/5.png", 60, 60, Recipe::VoiceSet, 1, 5},
    {":/voice/2/1.png", 60, 60, Recipe::VoiceSet, 2, 1},
    {":/voice/2/2.png", 60, 60, Recipe::VoiceSet, 2, 2},
    {":/voice/2/3.png", 60, 60, Recipe::VoiceSet, 2, 3},
    {":/voice/2/4.png", 60, 60, Recipe::VoiceSet, 2, 4},
    {":/voice/2/5.png", 60, 60, Recipe::VoiceSet, 2, 5},
    {":/voice/2/6.png", 60, 60, Recipe::VoiceSet, 2, 6},
    {":/voice/3/1.png", 60, 60, Recipe::VoiceSet, 3, 1},
    {":/voice/3/2.png", 60, 60, Recipe::VoiceSet, 3, 2},
    {":/voice/4/1.png", 60, 60, Recipe::VoiceSet, 4, 1},
    {":/voice/4/2.png", 60, 60, Recipe::VoiceSet, 4, 2},
    {":/voice/4/3.png", 60, 60, Recipe::VoiceSet, 4, 3},
    {":/voice/4/4.png", 60, 60, Recipe::VoiceSet, 4, 4},

    // Expression set 1: signs, hearts, arrows, GO and stop (the symbol block's choices).
    {":/expression/1/0.png", 60, 60, Recipe::LedSymbol, 45, 0},
    {":/expression/1/1.png", 60, 60, Recipe::LedSymbol, 1, 0},
    {":/expression/1/2.png", 60, 60, Recipe::LedSymbol, 2, 0},
    {":/expression/1/3.png", 60, 60, Recipe::LedSymbol, 3, 0},
    {":/expression/1/4.png", 60, 60, Recipe::LedSymbol, 4, 0},
    {":/expression/1/5.png", 60, 60, Recipe::LedSymbol, 0, 0},
    {":/expression/1/6.png", 60, 60, Recipe::LedSymbol, 46, 0},
    {":/expression/1/7.png", 60, 60, Recipe::LedSymbol, 47, 0},
    {":/expression/1/8.png", 60, 60, Recipe::LedSymbol, 48, 0},
    {":/expression/1/9.png", 60, 60, Recipe::LedSymbol, 49, 0},
    {":/expression/1/10.png", 60, 60, Recipe::LedSymbol, 50, 0},
    {":/expression/1/11.png", 60, 60, Recipe::LedSymbol, 51, 0},
    {":/expression/1/12.png", 60, 60, Recipe::LedSymbol, 52, 0},
    // Expression set 2: plus, minus, times, divide, equals.
    {":/expression/2/0.png", 60, 60, Recipe::LedSymbol, 5, 0},
    {":/expression/2/1.png", 60, 60, Recipe::LedSymbol, 6, 0},
    {":/expression/2/2.png", 60, 60, Recipe::LedSymbol, 7, 0},
    {":/expression/2/3.png", 60, 60, Recipe::LedSymbol, 8, 0},
    {":/expression/2/4.png", 60, 60, Recipe::LedSymbol, 4, 0},
    // Expression set 3: the digits 0 to 9.
    {":/expression/3/0.png", 60, 60, Recipe::LedSymbol, 9, 0},
    {":/expression/3/1.png", 60, 60, Recipe::LedSymbol, 10, 0},
    {":/expression/3/2.png", 60, 60, Recipe::LedSymbol, 11, 0},
    {":/expression/3/3.png", 60, 60, Recipe::LedSymbol, 12, 0},
    {":/expression/3/4.png", 60, 60, Recipe::LedSymbol, 13, 0},
    {":/expression/3/5.png", 60, 60, Recipe::LedSymbol, 14, 0},
    {":/expression/3/6.png", 60, 60, Recipe::LedSymbol, 15, 0},
    {":/expression/3/7.png", 60, 60, Recipe::LedSymbol, 16, 0},
    {":/expression/3/8.png", 60, 60, Recipe::LedSymbol, 17, 0},
    {":/expression/3/9.png", 60, 60, Recipe::LedSymbol, 18, 0},
    // Expression set 4: the letters A to Z.
    {":/expression/4/0.png", 60, 60, Recipe::LedSymbol, 19, 0},
    {":/expression/4/1.png", 60, 60, Recipe::LedSymbol, 20, 0},
    {":/expression/4/2.png", 60, 60, Recipe::LedSymbol, 21, 0},
    {":/expression/4/3.png", 60, 60, Recipe::LedSymbol, 22, 0},
    {":/expression/4/4.png", 60, 60, Recipe::LedSymbol, 23, 0},
    {":/expression/4/5.png", 60, 60, Recipe::LedSymbol, 24, 0},
    {":/expression/4/6.png", 60, 60, Recipe::LedSymbol, 25, 0},
    {":/expression/4/7.png", 60, 60, Recipe::LedSymbol, 26, 0},
    {":/expression/4/8.png", 60, 60, Recipe::LedSymbol, 27, 0},
    {":/expression/4/9.png", 60, 60, Recipe::LedSymbol, 28, 0},
    {":/expression/4/10.png", 60, 60, Recipe::LedSymbol, 29, 0},
    {":/expression/4/11.png", 60, 60, Recipe::LedSymbol, 30, 0},
    {":/expression/4/12.png", 60, 60, Recipe::LedSymbol, 31, 0},
    {":/expression/4/13.png", 60, 60, Recipe::LedSymbol, 32, 0},
    {":/expression/4/14.png", 60, 60, Recipe::LedSymbol, 33, 0},
    {":/expression/4/15.png", 60, 60, Recipe::LedSymbol, 34, 0},
    {":/expression/4/16.png", 60, 60, Recipe::LedSymbol, 35, 0},
    {":/expression/4/17.png", 60, 60, Recipe::LedSymbol, 36, 0},
    {":/expression/4/18.png", 60, 60, Recipe::LedSymbol, 37, 0},
    {":/expression/4/19.png", 60, 60, Recipe::LedSymbol, 38, 0},
    {":/expression/4/20.png", 60, 60, Recipe::LedSymbol, 39, 0},
    {":/expression/4/21.png", 60, 60, Recipe::LedSymbol, 40, 0},
    {":/expression/4/22.png", 60, 60, Recipe::LedSymbol, 41, 0},
    {":/expression/4/23.png", 60, 60, Recipe::LedSymbol, 42, 0},
    {":/expression/4/24.png", 60, 60, Recipe::LedSymbol, 43, 0},
    {":/expression/4/25.png", 60, 60, Recipe::LedSymbol, 44, 0},
    // Expression set 5: one frame of each eye animation.
    {":/expression/5/0.png", 60, 60, Recipe::Eyes, 0, 0},
    {":/expression/5/1.png", 60, 60, Recipe::Eyes, 1, 0},
    {":/expression/5/2.png", 60, 60, Recipe::Eyes, 2, 0},
    {":/expression/5/3.png", 60, 60, Recipe::Eyes, 3, 0},
    {":/expression/5/4.png", 60, 60, Recipe::Eyes, 4, 0},
    {":/expression/5/5.png", 60, 60, Recipe::Eyes, 5, 0},
    {":/expression/5/6.png", 60, 60, Recipe::Eyes, 6, 0},
    {":/expression/5/7.png", 60, 60, Recipe::Eyes, 7, 0},
    {":/expression/5/8.png", 60, 60, Recipe::Eyes, 8, 0},
    {":/expression/5/9.png", 60, 60, Recipe::Eyes, 9, 0},
    {":/expression/5/10.png", 60, 60, Recipe::Eyes, 10, 0},
    {":/expression/5/11.png", 60, 60, Recipe::Eyes, 11, 0},

    // Canvas helper widgets and the variable kinds (normal and pressed icons).
    {":/xunhuancishu-dikuangpng.png", 80, 40, Recipe::Field, 0, Normal},
    {":/weiyongbianliang-nol.png", 40, 40, Recipe::VariableUnused, 0, 0},
    {":/zhengxingbianliang-nol.png", 40, 40, Recipe::VariableKind, 0, Normal},
    {":/zhengxingbianliang-pre.png", 40, 40, Recipe::VariableKind, 0, Pressed},
    {":/fudianbianliang-nol.png", 40, 40, Recipe::VariableKind, 1, Normal},
    {":/fudianbianliang-pre.png", 40, 40, Recipe::VariableKind, 1, Pressed},
    {":/monibianliang-nol.png", 40, 40, Recipe::VariableKind, 2, Normal},
    {":/monibianliang-pre.png", 40, 40, Recipe::VariableKind, 2, Pressed},
    {":/shuzishurubianliang-nol.png", 40, 40, Recipe::VariableKind, 3, Normal},
    {":/shuzishurubianliang-pre.png", 40, 40, Recipe::VariableKind, 3, Pressed},
    {":/EEPROMbianliang-nol.png", 40, 40, Recipe::VariableKind, 4, Normal},
    {":/EEPROMbianliang-pre.png", 40, 40, Recipe::VariableKind, 4, Pressed},
    {":/tuxiangshibei-nol.png", 40, 40, Recipe::VariableKind, 5, Normal},
    {":/tuxiangshibei-pre.png", 40, 40, Recipe::VariableKind, 5, Pressed},
    {":/yuyinshibiebianliang-nol.png", 40, 40, Recipe::VariableKind, 6, Normal},
    {":/yuyinshibiebianliang-pre.png", 40, 40, Recipe::VariableKind, 6, Pressed},
    {":/controlbianliang-nol.png", 40, 40, Recipe::VariableKind, 7, Normal},
    {":/controlbianliang-pre.png", 40, 40, Recipe::VariableKind, 7, Pressed},
    {":/duojijiaodubianliang-nol.png", 40, 40, Recipe::VariableKind, 8, Normal},
    {":/duojijiaodubianliang-pre.png", 40, 40, Recipe::VariableKind, 8, Pressed},
    {":/anniubianliang-nol.png", 40, 40, Recipe::VariableKind, 9, Normal},
    {":/anniubianliang-pre.png", 40, 40, Recipe::VariableKind, 9, Pressed},
    {":/liangdubianliang-nol.png", 40, 40, Recipe::VariableKind, 10, Normal},
    {":/liangdubianliang-pre.png", 40, 40, Recipe::VariableKind, 10, Pressed},
    {":/wendubianliang-nol.png", 40, 40, Recipe::VariableKind, 11, Normal},
    {":/wendubianliang-pre.png", 40, 40, Recipe::VariableKind, 11, Pressed},
    {":/ciminbianliang-nol.png", 40, 40, Recipe::VariableKind, 12, Normal},
    {":/ciminbianliang-pre.png", 40, 40, Recipe::VariableKind, 12, Pressed},
    {":/kaiguanbianliang-nol.png", 40, 40, Recipe::VariableKind, 13, Normal},
    {":/kaiguanbianliang-pre.png", 40, 40, Recipe::VariableKind, 13, Pressed},
    {":/huidubianliang-nol.png", 40, 40, Recipe::VariableKind, 14, Normal},
    {":/huidubianliang-pre.png", 40, 40, Recipe::VariableKind, 14, Pressed},
    {":/huoyanbianliang-nol.png", 40, 40, Recipe::VariableKind, 15, Normal},
    {":/huoyanbianliang-pre.png", 40, 40, Recipe::VariableKind, 15, Pressed},
    {":/shengyinbianliang-nol.png", 40, 40, Recipe::VariableKind, 16, Normal},
    {":/shengyinbianliang-pre.png", 40, 40, Recipe::VariableKind, 16, Pressed},
    {":/shijianbianliang-nol.png", 40, 40, Recipe::VariableKind, 17, Normal},
    {":/shijianbianliang-pre.png", 40, 40, Recipe::VariableKind, 17, Pressed},
    {":/hongwaicejubianliang-nol.png", 40, 40, Recipe::VariableKind, 18, Normal},
    {":/hongwaicejubianliang-pre.png", 40, 40, Recipe::VariableKind, 18, Pressed},
    {":/5gray bianliang-nol.png", 40, 40, Recipe::VariableKind, 19, Normal},
    {":/5gray bianliang-pre.png", 40, 40, Recipe::VariableKind, 19, Pressed},
    {":/dianweiqbianliang-nol.png", 40, 40, Recipe::VariableKind, 20, Normal},
    {":/dianweiqbianliang-pre.png", 40, 40, Recipe::VariableKind, 20, Pressed},
    {":/ultrasonicbianliang-nol.png", 40, 40, Recipe::VariableKind, 21, Normal},
    {":/ultrasonicbianliang-pre.png", 40, 40, Recipe::VariableKind, 21, Pressed},
    {":/shidubianliang-nol.png", 40, 40, Recipe::VariableKind, 22, Normal},
    {":/shidubianliang-pre.png", 40, 40, Recipe::VariableKind, 22, Pressed},
    {":/luojibianliang-nol.png", 40, 40, Recipe::VariableKind, 23, Normal},
    {":/luojibianliang-pre.png", 40, 40, Recipe::VariableKind, 23, Pressed},
    {":/suijishubianliang-nol.png", 40, 40, Recipe::VariableKind, 24, Normal},
    {":/suijishubianliang-pre.png", 40, 40, Recipe::VariableKind, 24, Pressed},
    {":/canshubianliang-nol.png", 40, 40, Recipe::VariableKind, 25, Normal},
    {":/canshubianliang-pre.png", 40, 40, Recipe::VariableKind, 25, Pressed},

    // Main toolbar: 68x34 tool buttons and the program-name field.
    {":/wenjian-nol.png", 68, 34, Recipe::ToolIcon, GlyphFile, Normal},
    {":/wenjian-hover.png", 68, 34, Recipe::ToolIcon, GlyphFile, Hover},
    {":/wenjian-pre.png", 68, 34, Recipe::ToolIcon, GlyphFile, Pressed},
    {":/fangda-nol.png", 68, 34, Recipe::ToolIcon, GlyphZoomIn, Normal},
    {":/fangda-hover.png", 68, 34, Recipe::ToolIcon, GlyphZoomIn, Hover},
    {":/fangda-pre.png", 68, 34, Recipe::ToolIcon, GlyphZoomIn, Pressed},
    {":/normal_scale.png", 68, 34, Recipe::ToolIcon, GlyphZoomReset, Normal},
    {":/normal_scale-hover.png", 68, 34, Recipe::ToolIcon, GlyphZoomReset, Hover},
    {":/normal_scale-pre.png", 68, 34, Recipe::ToolIcon, GlyphZoomReset, Pressed},
    {":/suoxiao-nol.png", 68, 34, Recipe::ToolIcon, GlyphZoomOut, Normal},
    {":/suoxiao-hover.png", 68, 34, Recipe::ToolIcon, GlyphZoomOut, Hover},
    {":/suoxiao-pre.png", 68, 34, Recipe::ToolIcon, GlyphZoomOut, Pressed},
    {":/xiazai-nol.png", 68, 34, Recipe::ToolIcon, GlyphDownload, Normal},
    {":/xiazai-hover.png", 68, 34, Recipe::ToolIcon, GlyphDownload, Hover},
    {":/xiazai-pre.png", 68, 34, Recipe::ToolIcon, GlyphDownload, Pressed},
    {":/gengduo-nol.png", 68, 34, Recipe::ToolIcon, GlyphMore, Normal},
    {":/gengduo-hover.png", 68, 34, Recipe::ToolIcon, GlyphMore, Hover},
    {":/gengduo-pre.png", 68, 34, Recipe::ToolIcon, GlyphMore, Pressed},
    {":/run-nol-140x24.png", 140, 24, Recipe::Field, 0, Normal},
    {":/run-pre-140x24.png", 140, 24, Recipe::Field, 0, Pressed},

    // Build dialog and about box.
    {":/xiazaitankuang-400x210.png", 400, 210, Recipe::DialogBackground, 0, 0},
    {":/guanyutankuang-400x210.png", 400, 210, Recipe::DialogBackground, 0, 0},
    {":/guanyutankuang-biaotikuang-240x22.png", 240, 22, Recipe::TitleBar, 0, 0},
    {":/guanyutankuang-guanbi-nol.png", 36, 26, Recipe::CloseButton, 0, Normal},
    {":/guanyutankuang-guanbi-pre.png", 36, 26, Recipe::CloseButton, 0, Pressed},
    {":/quxiao-nol-76x30.png", 76, 30, Recipe::TextButton, Outline, Normal},
    {":/quxiao-pre-76x30.png", 76, 30, Recipe::TextButton, Outline, Pressed},
    {":/xiazai-icon-30x30.png", 30, 30, Recipe::StatusIcon, 0, 0},
    {":/cuowu-icon-30x30.png", 30, 30, Recipe::StatusIcon, 1, 0},
    {":/xiazaiwancheng-icon-30x30.png", 30, 30, Recipe::StatusIcon, 2, 0},
    {":/logo-90x65.png", 90, 65, Recipe::Logo, 0, 0},

    // Update dialog.
    {":/upgrade_bg_blue.png", 518, 478, Recipe::UpgradeBackground, 0, 0},
    {":/upgrade_ok_nol_blue.png", 180, 56, Recipe::TextButton, Filled, Normal},
    {":/upgrade_ok_pre_blue.png", 180, 56, Recipe::TextButton, Filled, Pressed},
    {":/upgrade_cancel_nol_blue.png", 180, 56, Recipe::TextButton, OutlineSoft, Normal},
    {":/upgrade_cancel_pre_blue.png", 180, 56, Recipe::TextButton, OutlineSoft, Pressed},

    // Motion editor window, its tables, dials and servo pictures.
    {":/button56x24.png", 56, 24, Recipe::TextButton, Plain, Normal},
    {":/checkbox_nol_14x14.png", 14, 14, Recipe::CheckBox, 0, 0},
    {":/checkbox_pre_14x14.png", 14, 14, Recipe::CheckBox, 1, 0},
    {":/checkbox_checked_nol_14x14.png", 14, 14, Recipe::CheckBox, 2, 0},
    {":/spinbox88x24.png", 88, 24, Recipe::Field, 0, Normal},
    {":/up24x12.png", 24, 12, Recipe::SpinArrow, 0, Normal},
    {":/up-pre-24x12.png", 24, 12, Recipe::SpinArrow, 0, Pressed},
    {":/down24x12.png", 24, 12, Recipe::SpinArrow, 1, Normal},
    {":/down-pre-24x12.png", 24, 12, Recipe::SpinArrow, 1, Pressed},
    {":/dial_bg_116x116.png", 116, 116, Recipe::DialFace, 0, 0},
    {":/zhizhen_24x76.png", 24, 76, Recipe::Needle, 0, 0},
    {":/zhizhen48x48.png", 48, 48, Recipe::Needle, 1, 0},
    {":/duoji.png", 48, 96, Recipe::ServoPicture, 0, 0},
    {":/add_nol_20x24.png", 20, 24, Recipe::StepButton, 0, Normal},
    {":/add_pre_20x24.png", 20, 24, Recipe::StepButton, 0, Pressed},
    {":/reduce_nol_20x24.png", 20, 24, Recipe::StepButton, 1, Normal},
    {":/reduce_pre_20x24.png", 20, 24, Recipe::StepButton, 1, Pressed},
    {":/torque_nol_56x24", 56, 24, Recipe::Torque, 0, Normal},
    {":/torque_pre_56x24.png", 56, 24, Recipe::Torque, 0, Pressed},
    {":/dakainiuju_btn_dis_56x24.png", 56, 24, Recipe::Torque, 0, Disabled},
    {":/untorque_nol_56x24", 56, 24, Recipe::Torque, 1, Normal},
    {":/untorque_pre_56x24.png", 56, 24, Recipe::Torque, 1, Pressed},
    {":/guanbiniuju_btn_dis_56x24.png", 56, 24, Recipe::Torque, 1, Disabled},

    // Motion editor toolbar (48x34 buttons on the toolbar strip).
    {":/new icon-nol-48x34.png", 48, 34, Recipe::ToolIcon, GlyphNew, Normal},
    {":/new icon-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphNew, Hover},
    {":/new icon-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphNew, Pressed},
    {":/import-nol-48x34.png", 48, 34, Recipe::ToolIcon, GlyphImport, Normal},
    {":/import-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphImport, Hover},
    {":/import-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphImport, Pressed},
    {":/save-nol-48x34.png", 48, 34, Recipe::ToolIcon, GlyphSave, Normal},
    {":/save-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphSave, Hover},
    {":/save-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphSave, Pressed},
    {":/download-icon-nol-48x34.png", 48, 34, Recipe::ToolIcon, GlyphDownload, Normal},
    {":/download-icon-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphDownload, Hover},
    {":/download-icon-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphDownload, Pressed},
    {":/down_dis_48x34.png", 48, 34, Recipe::ToolIcon, GlyphDownload, Disabled},
    {":/bofangdongzuo-icon-nol-48x34.png", 48, 34, Recipe::ToolIcon, GlyphPlay, Normal},
    {":/bofangdongzuo-icon-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphPlay, Hover},
    {":/bofangdongzuo-icon-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphPlay, Pressed},
    {":/bofangdongzuo-icon-dis-48x34.png", 48, 34, Recipe::ToolIcon, GlyphPlay, Disabled},
    {":/tingzhidongzuo-icon-nol-48x34.png", 48, 34, Recipe::ToolIcon, GlyphStop, Normal},
    {":/tingzhidongzuo-icon-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphStop, Hover},
    {":/tingzhidongzuo-icon-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphStop, Pressed},
    {":/connection-icon-nol-48x34.png", 48, 34, Recipe::ToolIcon, GlyphConnect, Normal},
    {":/connection-icon-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphConnect, Hover},
    {":/connection-icon-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphConnect, Pressed},
    {":/disconnect-icon-nol-48x34.png", 48, 34, Recipe::ToolIcon, GlyphDisconnect, Normal},
    {":/disconnect-icon-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphDisconnect, Hover},
    {":/disconnect-icon-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphDisconnect, Pressed},
    {":/disconnect_dis_48x34.png", 48, 34, Recipe::ToolIcon, GlyphDisconnect, Disabled},
    {":/icon-liuchengtuqiehuan-48x34.png", 48, 34, Recipe::ToolIcon, GlyphToFlow, Normal},
    {":/icon-liuchengtuqiehuan-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphToFlow, Hover},
    {":/icon-liuchengtuqiehuan-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphToFlow, Pressed},
    {":/工具栏-分割线-1x18.png", 1, 18, Recipe::Separator, 0, 0},
    {":/gongjulan-fengexian-1x18.png", 1, 18, Recipe::Separator, 0, 0},

    // Text-code toolbar and its find, replace and go-to dialogs.
    {":/icon-wenjian-48x34.png", 48, 34, Recipe::ToolIcon, GlyphFile, Normal},
    {":/icon-wenjian-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphFile, Hover},
    {":/icon-wenjian-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphFile, Pressed},
    {":/icon-shitu-48x34.png", 48, 34, Recipe::ToolIcon, GlyphView, Normal},
    {":/icon-shitu-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphView, Hover},
    {":/icon-shitu-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphView, Pressed},
    {":/icon-chazhao-nol-48x34.png", 48, 34, Recipe::ToolIcon, GlyphFind, Normal},
    {":/icon-chazhao-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphFind, Hover},
    {":/icon-chazhao-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphFind, Pressed},
    {":/icon-tihuan-48x34.png", 48, 34, Recipe::ToolIcon, GlyphReplace, Normal},
    {":/icon-tihuan-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphReplace, Hover},
    {":/icon-tihuan-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphReplace, Pressed},
    {":/icon-tiaozhuan-48x34.png", 48, 34, Recipe::ToolIcon, GlyphGoto, Normal},
    {":/icon-tiaozhuan-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphGoto, Hover},
    {":/icon-tiaozhuan-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphGoto, Pressed},
    {":/icon-chexiao-48x34.png", 48, 34, Recipe::ToolIcon, GlyphUndo, Normal},
    {":/icon-chexiao-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphUndo, Hover},
    {":/icon-chexiao-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphUndo, Pressed},
    {":/icon-huifu-48x34.png", 48, 34, Recipe::ToolIcon, GlyphRedo, Normal},
    {":/icon-huifu-hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphRedo, Hover},
    {":/icon-huifu-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphRedo, Pressed},
    {":/icon-xiazai-48x34.png", 48, 34, Recipe::ToolIcon, GlyphDownload, Normal},
    {":/icon-xiazai--hover-48x34.png", 48, 34, Recipe::ToolIcon, GlyphDownload, Hover},
    {":/icon-xiazai-pre-48x34.png", 48, 34, Recipe::ToolIcon, GlyphDownload, Pressed},
    {":/chazhao-tankuang-bg-400x190.png", 400, 190, Recipe::DialogBackground, 0, 0},
    {":/tihuan-tankuang-bg-400x238.png", 400, 238, Recipe::DialogBackground, 0, 0},
    {":/tiaozhuan-tankuang-bg-400x158.png", 400, 158, Recipe::DialogBackground, 0, 0},
};
// clang-format on

inline constexpr int pictureCount = int(sizeof(pictureTable) / sizeof(pictureTable[0]));

} // namespace pictures
