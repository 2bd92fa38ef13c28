#pragma once

#include <QString>

class QWidget;

// The motion editor's questions; tests answer in place of the user.
class MotionEditorPrompts
{
public:
    enum class SaveMotion
    {
        Yes,
        No,
        Cancel,
    };

    virtual ~MotionEditorPrompts() = default;

    // "是否保存当前动作文件" with 是, 否, 取消, 是 the default, no escape.
    virtual SaveMotion askSaveMotion(QWidget* parent);
    // A project file to take the motion data from; empty when cancelled.
    virtual QString askOpenPath(QWidget* parent);
};
