#pragma once

// What the family stage's controller asks of the family scene: the start of
// the editor, the way out, and the landscape and large-character moves that
// frame an addition or a change.
class IFamilyStageView
{
public:
    virtual ~IFamilyStageView() = default;

    // Takes the wizard state's family over and walks it in.
    virtual void onGuiBtnStartFamilyEditor() = 0;
    // The ambience down to its minimum, then the scene's fade-out.
    virtual void onGuiBtnNextStage() = 0;
    // The landscape steps back while a member is added or changed.
    virtual void enviromentAnim_zoomOut() = 0;
    // The landscape back to its saved layout.
    virtual void enviromentAnim_zoomIn() = 0;
    // The main character has zoomed to the editor pose and hidden: the large
    // character takes its place.
    virtual void onMainCharacterZoomInComplete() = 0;
    virtual void zoomOutBigMainCharacter() = 0;
};
