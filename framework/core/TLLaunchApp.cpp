#include "framework/core/TLLaunchApp.h"
