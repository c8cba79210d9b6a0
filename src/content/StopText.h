#pragma once

#include <QString>

#include <memory>

class TextField;

// The white, wrapping texts of the player's stops and subtitle box.
namespace StopText {
std::unique_ptr<TextField> make(int pixelSize, bool bold = false);
}
