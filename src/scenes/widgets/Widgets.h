#pragma once

// The kit that every screen is described with.
#include "scenes/widgets/Bars.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Layouts.h"
#include "scenes/widgets/Pictures.h"
#include "scenes/widgets/Texts.h"
#include "scenes/widgets/Windows.h"
