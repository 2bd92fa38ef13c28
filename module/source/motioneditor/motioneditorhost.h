#pragma once

// What the motion editor asks of the program around it. The shell implements
// it; without a host the commands that need one do nothing.
class MotionEditorHost
{
public:
    virtual ~MotionEditorHost() = default;

    // Saves the whole project with the motion data; false when nothing was saved.
    virtual bool saveProject() = 0;
    virtual void downloadProgram() = 0;
    // The editor went away; its unsaved motion edits count as project changes.
    virtual void returnToFlowchart(bool motionModified) = 0;
    virtual void showAbout() = 0;
};
