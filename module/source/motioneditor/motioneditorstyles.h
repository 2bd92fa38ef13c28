/*
 * Holds the motion editor's cell colours and Qt style sheet texts as inline constants, so each
 * file that includes the header shares one definition. Pictures come from the resource system by
 * ':/' paths and carry their pixel size in their names.
 */
#pragma once

#include <QColor>

// The look of the motion editor's widgets, in one place.
namespace motioneditorstyles
{
// Table cell backgrounds.
inline const QColor LabelGrey(205, 205, 205);
inline const QColor IdGrey(204, 204, 204);
// Same light blue as the scroll bar handle below.
inline const QColor TimeBlue(181, 229, 238);
inline const QColor WaitRose(255, 241, 236);

// The title is placed from the padding edge, 10 px in and 8 px down, so it sits inside the rounded
// white box with no top margin above it.
inline const char* const GroupBox =
    "QGroupBox{background-color:white;border-radius:8px;font-size:16px;margin-top:0px;}"
    "QGroupBox::title{subcontrol-origin:padding;left:10px;top:8px;}";

// border-image stretches the 56x24 picture over the whole button, and border:none keeps the native
// frame from being drawn.
inline const char* const TextButton =
    "QPushButton{border:none;border-image:url(:/button56x24.png);}";

// Each arrow button is 24x12, so the pair stacks to the 24 px height of the field picture; a press
// swaps in the -pre picture.
inline const char* const SpinBox =
    "QAbstractSpinBox{border:none;background-image:url(:/spinbox88x24.png);}"
    "QAbstractSpinBox::up-button{width:24px;height:12px;background-color:#00AFCC;"
    "image:url(:/up24x12.png);}"
    "QAbstractSpinBox::up-button:pressed{image:url(:/up-pre-24x12.png);}"
    "QAbstractSpinBox::down-button{width:24px;height:12px;background-color:#00AFCC;"
    "image:url(:/down24x12.png);}"
    "QAbstractSpinBox::down-button:pressed{image:url(:/down-pre-24x12.png);}";

inline const char* const PageHeader =
    "QHeaderView::section{background-color:#cdcdcd;border:0px;height:24px;}";

// Sections on #666666: the first #808080, the middle ones #00afcc, the last #fd7541.
inline const char* const ColouredHeader =
    "QHeaderView::section{background-color:#00afcc;color:white;border:0px;"
    "border-left:1px solid #666666;height:%1px;}"
    "QHeaderView::section:first{background-color:#808080;}"
    "QHeaderView::section:last{background-color:#fd7541;}"
    "QHeaderView{background-color:#666666;}";

// An inactive selection has the same colours, so the selected row stays marked after the table
// loses focus.
inline const char* const SelectingTable =
    "QTableWidget{border:1px solid #cccccc;}"
    "QTableWidget::item:selected{background-color:#0098b3;color:white;}"
    "QTableWidget::item:selected:!active{background-color:#0098b3;color:white;}";

// The track is 8 px and transparent. The handle is half-opaque until hovered, and its 4 px radius,
// half its width, rounds its ends.
inline const char* const ScrollBar =
    "QScrollBar:vertical{width:8px;background:rgba(0,0,0,0%);margin:0px,0px,0px,0px;"
    "padding-top:0px;padding-bottom:0px;}"
    "QScrollBar::handle:vertical{width:8px;background:rgba(181, 229, 238,50%); "
    "border-radius:4px;min-height:20;}"
    "QScrollBar::handle:vertical:hover{width:8px;background:rgba(181, 229, 238,100%); "
    "border-radius:4px;min-height:20;}"
    "QScrollBar::add-line:vertical{subcontrol-origin: margin;border:transparent;}"
    "QScrollBar::sub-line:vertical{subcontrol-origin: margin;border:transparent;}";

inline const char* const LockBox =
    "QCheckBox{spacing:5px;}"
    "QCheckBox::indicator{width:14px;height:14px;}"
    "QCheckBox::indicator:unchecked{image:url(:/checkbox_nol_14x14.png);}"
    "QCheckBox::indicator:unchecked:pressed{image:url(:/checkbox_pre_14x14.png);}"
    "QCheckBox::indicator:checked{image:url(:/checkbox_checked_nol_14x14.png);}";

// image, not border-image, keeps the 20x24 picture at its own size on a transparent button.
inline const char* const AddAngleButton =
    "QPushButton{border:none;background:transparent;image:url(:/add_nol_20x24.png);}"
    "QPushButton:pressed{image:url(:/add_pre_20x24.png);}";
inline const char* const ReduceAngleButton =
    "QPushButton{border:none;background:transparent;image:url(:/reduce_nol_20x24.png);}"
    "QPushButton:pressed{image:url(:/reduce_pre_20x24.png);}";

// While the box is disabled, the disabled picture replaces the picture of either check state.
inline const char* const TorqueOnBox =
    "QCheckBox::indicator{width:56px;height:24px;}"
    "QCheckBox::indicator:unchecked{image:url(:/torque_nol_56x24);}"
    "QCheckBox::indicator:checked{image:url(:/torque_pre_56x24.png);}"
    "QCheckBox::indicator:disabled{image:url(:/dakainiuju_btn_dis_56x24.png);}";
inline const char* const TorqueOffBox =
    "QCheckBox::indicator{width:56px;height:24px;}"
    "QCheckBox::indicator:unchecked{image:url(:/untorque_nol_56x24);}"
    "QCheckBox::indicator:checked{image:url(:/untorque_pre_56x24.png);}"
    "QCheckBox::indicator:disabled{image:url(:/guanbiniuju_btn_dis_56x24.png);}";
} // namespace motioneditorstyles
