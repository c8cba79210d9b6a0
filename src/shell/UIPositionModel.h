#pragma once

class Stage;

// Keeps the app's stage for whoever needs it outside the display tree.
class UIPositionModel
{
public:
    void setStage(Stage* stage) { _stage = stage; }
    Stage* globalStage() const { return _stage; }

private:
    Stage* _stage = nullptr;
};
