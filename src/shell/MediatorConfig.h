#pragma once

class MediatorMap;

// Which mediator is attached to which view while the view is on the stage.
class MediatorConfig
{
public:
    static void configure(MediatorMap& mediatorMap);
};
