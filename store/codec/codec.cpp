// The codec's sources are added by the folders of this library.
