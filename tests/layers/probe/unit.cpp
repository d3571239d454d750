// One translation unit for every probe library.
int layerProbeUnit() { return 0; }
