#pragma once

// What nearly every component needs.

#include "engine/base/log.h"
#include "engine/base/oracle.h"
#include "engine/draw/graphic.h"
#include "engine/motion/tween.h"
#include "engine/objects/template.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
