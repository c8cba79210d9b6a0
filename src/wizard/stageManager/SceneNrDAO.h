#pragma once

#include <cstdint>

// Which scenes lie left and right of the one in view, wrapping at both ends.
// The scene owns it and re-inits it after every scroll; its layers only read it.
class SceneNrDAO
{
public:
    static std::uint32_t getLeftSceneNr(std::uint32_t sceneNr, std::uint32_t scenesCount);
    static std::uint32_t getRightSceneNr(std::uint32_t sceneNr, std::uint32_t scenesCount);

    // Refuses (returns false, keeps the old numbers) a count of 0 or a centre
    // outside 0 .. count - 1: both would wrap the neighbours below zero.
    bool init(std::uint32_t sceneNr_center, std::uint32_t scenesCount);

    std::uint32_t sceneNr_leftLeft() const { return _leftLeft; }
    std::uint32_t sceneNr_left() const { return _left; }
    std::uint32_t sceneNr_center() const { return _center; }
    std::uint32_t sceneNr_right() const { return _right; }
    std::uint32_t sceneNr_rightRight() const { return _rightRight; }

    std::uint32_t scenesCount() const { return _scenesCount; }
    // Stores the count only; the neighbours follow at the next init().
    void setScenesCount(std::uint32_t scenesCount) { _scenesCount = scenesCount; }

private:
    std::uint32_t _leftLeft = 0;
    std::uint32_t _left = 0;
    std::uint32_t _center = 0;
    std::uint32_t _right = 0;
    std::uint32_t _rightRight = 0;
    std::uint32_t _scenesCount = 0;
};
