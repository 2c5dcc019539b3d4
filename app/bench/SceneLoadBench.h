#pragma once

namespace bench {

// Registers, for every shipped level: SceneFirstLoadCold/sN (nothing decoded or parsed),
// SceneFirstLoadWarm/sN (textures decoded, the file read and parsed), SceneFirstLoadPreloaded/sN
// (the level's first frame after the preload: the scene's document parsed, its pictures decoded) and
// SceneBareJsonParse/sN, the yardstick.
void RegisterSceneLoadBenchmarks();

} // namespace bench
