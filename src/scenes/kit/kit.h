#pragma once

// The screen kit: everything that screens and templates are built from.

#include "engine/ui/canvas.h"
#include "scenes/kit/field.h"
#include "scenes/kit/flourishes.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/window.h"
