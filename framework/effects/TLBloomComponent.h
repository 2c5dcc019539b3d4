#pragma once

#include "engine/render/ImageEffect.h"

#include <string_view>

// Carries a bloom's settings for a camera. There is no bloom shader, so it adds nothing: its
// image hook hands the camera's picture on unchanged.
class TLBloomComponent : public engine::ImageEffect {
public:
    static constexpr std::string_view kThreshold = "_Threshold";
    static constexpr std::string_view kCurve = "_Curve";
    static constexpr std::string_view kPrefilterOffs = "_PrefilterOffs";
    static constexpr std::string_view kSampleScale = "_SampleScale";
    static constexpr std::string_view kBaseTex = "_BaseTex";
    static constexpr std::string_view kBloomTex = "_BloomTex";
    static constexpr std::string_view kBloomSettings = "_Bloom_Settings";

    float intensity = 0;
    float threshold = 0;

    void OnRenderImage(engine::Renderer& renderer, const engine::RenderImage& source) override;

    static void Register();
};
