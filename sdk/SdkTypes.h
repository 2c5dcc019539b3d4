#pragma once

// Registers the sdk layer's components: what content and the Java side reach by name.
void RegisterSdkTypes();
