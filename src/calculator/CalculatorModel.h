#pragma once

// The calculator panel's list model: one instance for the app's whole life,
// filled by the panel from the pension service.
class CalculatorModel
{
};
