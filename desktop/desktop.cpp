// The desktop program's sources are added by the folders of this layer.
