#pragma once

// The deferred-compensation panel's model: one instance for the app's whole
// life, filled by the panel from the pension service.
class ConversionModel
{
};
